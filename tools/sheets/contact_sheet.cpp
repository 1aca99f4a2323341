/*
 * Builds a page of captioned cells as nodes in the stage's scene, shoots it through one shared
 * offscreen window and takes it down again. The page comes into being with its first cell, so
 * writing an empty sheet does nothing. The window has to be open before a page is written, and the
 * sheet can be filled anew afterwards.
 */
#include "sheets/contact_sheet.h"

#include <fmt/format.h>

#include "engine/graphics/image.h"
#include "engine/graphics/label.h"
#include "engine/scene/stage.h"
#include "engine/ui/group.h"
#include "engine/window/window.h"

namespace ringlight::sheets {
namespace {

/// Twice the design pixels across, and as tall a view as the game shows.
constexpr Vec2 kWindowPixels{2160, 4800};
// The same shape as the window, which gives 200 pixels to a unit both ways.
constexpr Vec2 kView{10.8f, 24};
constexpr float kCaptionUnits = 0.3f;
constexpr Color kPaper{0.93f, 0.91f, 0.96f, 1};
constexpr Color kCellColor{0.83f, 0.80f, 0.90f, 1};

// Null until `openWindow` fills it; all sheets share it.
std::unique_ptr<Window>& window() {
    static std::unique_ptr<Window> theWindow;
    return theWindow;
}

}  // namespace

void openWindow() {
    window() = std::make_unique<Window>(WindowOptions{.size = kWindowPixels, .offscreen = true});
}

ContactSheet::ContactSheet(std::string title, int columns, int rows)
    : title_(std::move(title)), columns_(columns), rows_(rows) {}

// A sheet of 4 by 3 has cells 2.7 wide and 8 - 0.3 = 7.7 high.
Vec2 ContactSheet::cellSize() const {
    return {kView.x / static_cast<float>(columns_), kView.y / static_cast<float>(rows_) - kCaptionUnits};
}

Node* ContactSheet::addCell(std::string_view caption) {
    if (full()) return nullptr;
    if (!page_) {
        page_ = &Stage::scene().addChild("sheet");
        Image& paper = page_->add<Image>();
        paper.color = kPaper;
        page_->setSize(kView);
        page_->depth = 100;
    }
    // With six columns, the ninth cell has `count_` 8 and lands in column 2 of row 1, both from
    // zero.
    const int column = count_ % columns_;
    const int row = count_ / columns_;
    ++count_;
    const Vec2 pitch{kView.x / static_cast<float>(columns_), kView.y / static_cast<float>(rows_)};
    // The origin is the middle of the view and y points up, so the first cell starts at (-5.4,
    // 12).
    const Vec2 topLeft{-kView.x / 2 + pitch.x * static_cast<float>(column),
                       kView.y / 2 - pitch.y * static_cast<float>(row)};

    // What a subject spills beyond its cell is cut off, so that a close-up does not cover its neighbours.
    Node& back = page_->addChild("cell");
    back.add<Image>().color = kCellColor;
    back.add<Clip>();
    back.setSize(cellSize() - Vec2{0.06f});
    back.position = topLeft + Vec2{pitch.x / 2, -kCaptionUnits - cellSize().y / 2};
    back.depth = -1;

    // A child of the page and not of the cell, whose clip would cut it off.
    Node& label = page_->addChild("caption");
    Label& text = label.add<Label>();
    text.setText(caption);
    text.fontSize = 17;
    text.minFontSize = 9;
    text.wrap = false;
    label.setSize({pitch.x - 0.04f, kCaptionUnits});
    label.position = topLeft + Vec2{pitch.x / 2, -kCaptionUnits / 2};
    label.depth = -2;

    // Lies at the middle of the clipped back, so a subject at its origin is centred.
    Node& cell = back.addChild(std::string(caption));
    cell.depth = -1;
    return &cell;
}

void ContactSheet::write(const std::filesystem::path& folder) {
    if (!page_) return;
    // A step of no time lets every figure and effect pose as it was set.
    Stage::step(0);
    // The first page has the bare title, the second ends in "_2".
    const std::string name = pages_ == 0 ? title_ : fmt::format("{}_{}", title_, pages_ + 1);
    window()->saveShot(folder / (name + ".png"));
    fmt::print("{}\n", (folder / (name + ".png")).string());
    // Nodes handed out by `addCell` go with the page and must not be used after this.
    page_->destroy();
    Stage::step(0);
    page_ = nullptr;
    count_ = 0;
    ++pages_;
}

}  // namespace ringlight::sheets
