#pragma once
// The band arithmetic of the gradient fill, free of any window code: which
// rectangle each band covers and which colour it gets.
#include <cstdint>
#include <vector>

namespace qb::setup {

// Windows MulDiv: a * b / c on the exact 64-bit product, rounded to the
// nearest integer with halves away from zero. -1 when c is 0 or the result
// does not fit 32 bits, as the old function answered.
std::int32_t MulDiv(std::int32_t a, std::int32_t b, std::int32_t c);

enum class TFillDirection { fdTopToBottom, fdBottomToTop, fdLeftToRight, fdRightToLeft };

struct GradientBand {
    int left, top, width, height; // the right and bottom edges are not filled
    std::uint32_t rgb;            // 0x00BBGGRR
};

// The bands of a W x H control with n colours (1..255), from beginRGB to
// endRGB (plain RGB values, system colours already resolved). Band 0 has the
// base colour: BeginColor for top-to-bottom and left-to-right, EndColor for
// the two reverse directions. Bands of zero size are kept in the list.
std::vector<GradientBand> GradientBands(int width, int height, int n, TFillDirection dir,
                                        std::uint32_t beginRGB, std::uint32_t endRGB);

} // namespace qb::setup
