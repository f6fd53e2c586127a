#pragma once
// The layers the redraws of the drawing board draw from (drawing/draglayers.cpp).
class TMainCalc1;

// After a press on the canvas: makes the layers the moves that follow redraw from, leaving the
// picture, the slots and the tools as the press left them.
void prepareRedrawLayers(TMainCalc1& m);
