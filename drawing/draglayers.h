#pragma once
// The layers the redraws of the drawing board draw from (drawing/draglayers.cpp). A redraw
// reuses them only while these hold; a change that breaks one must drop the layers instead:
// - every record sets the slots and tools it draws with from its own fields, so it paints the
//   same whatever the records before it left (but the tools and solver values the start checks);
// - no shape reads the pixels beneath it: what the records after the dragged one paint is found
//   by drawing them over black and over white, and taken to be the same over any picture;
// - the list is changed only through QByteArray's own calls, never through a pointer into bytes
//   the index shares: a list with bytes of its own is a changed list (RecordStart);
// - writesOf names, kind by kind, what drawing a record writes besides the picture; a kind added
//   to shapekind::all needs its entry there, or the values it leaves are not put back.
#include <QString>

class TMainCalc1;

// After a press on the canvas: makes the layers the moves that follow redraw from, leaving the
// picture, the slots and the tools as the press left them.
void prepareRedrawLayers(TMainCalc1& m);

// Whether writesOf has the kind's own entry.
bool layersKnowWritesOf(const QString& kind);
