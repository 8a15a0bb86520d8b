// The lab view's mouse tools: the brush, the add-net tool and the inspector.
#pragma once

#include "maze/Grid.h"

#include <Qt>

#include <cstdint>
#include <optional>

namespace lee::lab {

class LabView;

// What the mouse does on the board. The view hands a tool the cell under the pointer on its
// current layer; the tool edits the view's document and says what it did through the view's
// Message signal.
class LabTool {
public:
  virtual ~LabTool() = default;
  virtual void Press(LabView &View, const maze::Cell &C, Qt::MouseButton Button) = 0;
  // The pointer moved onto C with a button held.
  virtual void Drag(LabView &, const maze::Cell &) {}
  virtual void Release(LabView &) {}
  // A cell the tool wants marked on the board.
  virtual std::optional<maze::Cell> Marked() const { return std::nullopt; }
};

// Left-drag paints the cells crossed at the view's brush cost, right-drag erases them to free;
// each drag is one stroke of the document, one undo step.
class BrushTool : public LabTool {
public:
  void Press(LabView &View, const maze::Cell &C, Qt::MouseButton Button) override;
  void Drag(LabView &View, const maze::Cell &C) override;
  void Release(LabView &View) override;

private:
  bool Down = false;
  std::int32_t Cost = 1;
  maze::Cell Last;
  int Stroke = 0; // the id of the current drag; each press takes the next
};

// The first click picks pin 1, the second pin 2, each on the layer shown at its click, and the
// net is added; the right button drops a pin 1 picked.
class AddNetTool : public LabTool {
public:
  void Press(LabView &View, const maze::Cell &C, Qt::MouseButton Button) override;
  std::optional<maze::Cell> Marked() const override { return Pin1; }

private:
  std::optional<maze::Cell> Pin1;
};

// A click says what the cell is, and what the search shown labelled it.
class InspectTool : public LabTool {
public:
  void Press(LabView &View, const maze::Cell &C, Qt::MouseButton Button) override;
};

} // namespace lee::lab
