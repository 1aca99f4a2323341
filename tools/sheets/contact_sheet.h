// A page of pictures in a grid, each under its caption, drawn as the game draws and written as a PNG.
#pragma once

#include <filesystem>

#include "engine/scene/node.h"

namespace ringlight::sheets {

/// Cells are laid out left to right and top to bottom over the camera's view, in world units.
class ContactSheet {
public:
    /// The view is 10.8 units wide and 24 high; `columns` and `rows` divide it.
    ContactSheet(std::string title, int columns, int rows);

    /// A new cell, named by its caption; whatever is put under the node shows about its middle. Null once full.
    Node* addCell(std::string_view caption);
    bool full() const { return count_ == columns_ * rows_; }
    bool empty() const { return count_ == 0; }
    /// The size of a cell, less its caption.
    Vec2 cellSize() const;

    /// Draws the page into OUTDIR/TITLE.png and clears it.
    void write(const std::filesystem::path& folder);

private:
    std::string title_;
    int columns_, rows_;
    int count_ = 0;
    int pages_ = 0;
    Node* page_ = nullptr;
};

/// Opens the offscreen window at the size of the sheets. Call once, before the first `write`.
void openWindow();

}  // namespace ringlight::sheets
