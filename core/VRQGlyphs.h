// Button glyphs of the suite's composite controls, drawn in code: the up and down arrows of the
// spin buttons and the two calculator pictures of the calculator button. Each call replaces the
// bitmap's size and pixels. The background is clFuchsia and the bitmap is set transparent with
// that colour, so only the picture shows on the button.
#pragma once

class TBitmap;

// A 7 x 4 triangle pointing up / down.
void LoadUpBtn(TBitmap* bitmap);
void LoadDownBtn(TBitmap* bitmap);
// 13 x 15: a pocket calculator with its display and keys.
void LoadCalc1Btn(TBitmap* bitmap);
// 13 x 13: the four arithmetic signs + - x / in a square.
void LoadCalc2Btn(TBitmap* bitmap);
