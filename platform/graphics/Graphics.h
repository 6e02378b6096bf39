// Umbrella header of the graphics layer: colours, brushes, pens, fonts, bitmaps, canvases.
#pragma once
#include "platform/graphics/Bitmap.h"
#include "platform/graphics/Canvas.h"
#include "platform/graphics/Color.h"
#include "platform/graphics/Font.h"
#include "platform/graphics/FontFace.h"
#include "platform/graphics/Geometry.h"
#include "platform/graphics/GraphicsObjects.h"
#include "platform/graphics/ImageFiles.h"
#include "platform/graphics/Raster.h"
