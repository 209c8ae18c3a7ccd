#pragma once
// What the battle's touch layer asks of the map it lies on: the map implements it, and the layer finds it
// as its parent. A layer on any other parent has nobody to ask.
class TouchLayerHost {
public:
    virtual ~TouchLayerHost() = default;
    // A plain tap on the map: close the information bars.
    virtual void closeInfoBars() = 0;
};
