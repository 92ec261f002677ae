// What a window's frame offers follows its border style and border icons:
// the hints the window manager reads, and Qt's window flags of the form.
#include <gtest/gtest.h>
#include "platform/ui/form.h"
#include "platform/ui/wmhints.h"

using namespace qb;

namespace {

using H = MotifWmHints;

// One border style with its icons and what both sides must make of it: the function and decoration
// bits for the window manager, and the three button hints among Qt's window flags.
struct FrameRow {
    const char *name;
    TFormBorderStyle style;
    TBorderIcons icons;
    unsigned functions;
    unsigned decorations;
    bool minimizeBox, maximizeBox, closeBox;
};

// Googletest calls this to name a row in its messages; without it the row would be printed as raw
// bytes.
void PrintTo(const FrameRow &r, std::ostream *os) { *os << r.name; }

constexpr unsigned allIcons = biSystemMenu | biMinimize | biMaximize;
constexpr unsigned frame = H::DecorBorder | H::DecorTitle;

class FrameHints : public ::testing::TestWithParam<FrameRow> {};

TEST_P(FrameHints, OfferOnlyWhatTheBorderGives)
{
    const FrameRow &r = GetParam();
    const MotifWmHints h = motifHintsFor(r.style, r.icons);
    // The flags say which of the other fields count. Both bits are expected even for the
    // borderless row, where decorations is 0, so that the 0 is read as "no decorations" and not as
    // "nothing said".
    EXPECT_EQ(h.flags, H::Functions | H::Decorations);
    EXPECT_EQ(h.functions, r.functions);
    EXPECT_EQ(h.decorations, r.decorations);

    // The same style and icons go to a real form, so the hints and Qt's flags are held to one row
    // and cannot drift apart.
    TForm3D form;
    form.setBorderStyle(r.style);
    form.setBorderIcons(r.icons);
    const Qt::WindowFlags f = form.windowFlags();
    EXPECT_EQ(f.testFlag(Qt::WindowMinimizeButtonHint), r.minimizeBox);
    EXPECT_EQ(f.testFlag(Qt::WindowMaximizeButtonHint), r.maximizeBox);
    EXPECT_EQ(f.testFlag(Qt::WindowCloseButtonHint), r.closeBox);
}

// The style limits what the icons ask for: bsSingle loses resizing and maximising, bsDialog loses
// minimising too. Without biSystemMenu the other two icons give no box at all, and the close box
// goes as well. FuncMove stays in each row, even for bsNone, which has no decorations.
INSTANTIATE_TEST_SUITE_P(
    Borders, FrameHints,
    ::testing::Values(
        FrameRow{"sizeable_with_all_boxes", bsSizeable, allIcons,
                 H::FuncMove | H::FuncResize | H::FuncClose | H::FuncMinimize | H::FuncMaximize,
                 frame | H::DecorResizeHandle | H::DecorMenu | H::DecorMinimize | H::DecorMaximize, true, true,
                 true},
        FrameRow{"single_never_maximises", bsSingle, allIcons, H::FuncMove | H::FuncClose | H::FuncMinimize,
                 frame | H::DecorMenu | H::DecorMinimize, true, false, true},
        FrameRow{"single_with_menu_and_minimise", bsSingle, biSystemMenu | biMinimize,
                 H::FuncMove | H::FuncClose | H::FuncMinimize, frame | H::DecorMenu | H::DecorMinimize, true,
                 false, true},
        FrameRow{"dialog_has_only_its_close_box", bsDialog, allIcons, H::FuncMove | H::FuncClose,
                 frame | H::DecorMenu, false, false, true},
        FrameRow{"dialog_without_icons_has_no_box", bsDialog, 0, H::FuncMove, frame, false, false, false},
        FrameRow{"boxes_come_with_the_system_menu", bsSizeable, biMinimize | biMaximize,
                 H::FuncMove | H::FuncResize, frame | H::DecorResizeHandle, false, false, false},
        FrameRow{"none_has_no_frame", bsNone, allIcons, H::FuncMove, 0, false, false, false}),
    [](const ::testing::TestParamInfo<FrameRow> &i) { return std::string(i.param.name); });

} // namespace
