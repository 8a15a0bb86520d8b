// The lab view's mouse tools: the brush, the add-net tool and the inspector.
#pragma once

#include "maze/Grid.h"
#include "maze/SearchRecord.h"

#include <QString>
#include <Qt>

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>

namespace lee::lab {

class LabDocument;

// What a tool works on, as the view hands it over with each event: the document, the brush's
// cost, the search shown (its first Shown states), and where the tool says what it did.
struct ToolContext {
  LabDocument &Document;
  std::int32_t BrushCost;
  const maze::SearchRecord *Record;
  std::size_t Shown;
  std::function<void(const QString &)> Say;
  // The keys held at a press, and the net selected in the nets table (-1 for none).
  Qt::KeyboardModifiers Modifiers = {};
  int Selected = -1;
};

// What the mouse does on the board. The view hands a tool the cell under the pointer on its
// current layer; the tool edits the document and says what it did.
class LabTool {
public:
  virtual ~LabTool() = default;
  virtual void Press(const ToolContext &View, const maze::Cell &C, Qt::MouseButton Button) = 0;
  // The pointer moved onto C with a button held.
  virtual void Drag(const ToolContext &, const maze::Cell &) {}
  virtual void Release(const ToolContext &) {}
  // A cell the tool wants marked on the board.
  virtual std::optional<maze::Cell> Marked() const { return std::nullopt; }
};

// Left-drag paints the cells crossed at the view's brush cost, right-drag erases them to free;
// each drag is one stroke of the document, one undo step.
class BrushTool : public LabTool {
public:
  void Press(const ToolContext &View, const maze::Cell &C, Qt::MouseButton Button) override;
  void Drag(const ToolContext &View, const maze::Cell &C) override;
  void Release(const ToolContext &View) override;

private:
  bool Down = false;
  std::int32_t Cost = 1;
  maze::Cell Last;
  int Stroke = 0; // the id of the current drag; each press takes the next
};

// The first click picks pin 1, the second pin 2, each on the layer shown at its click, and the
// net is added; the right button drops a pin 1 picked. Shift+click adds a pin to the net selected
// in the nets table.
class AddNetTool : public LabTool {
public:
  void Press(const ToolContext &View, const maze::Cell &C, Qt::MouseButton Button) override;
  std::optional<maze::Cell> Marked() const override { return Pin1; }

private:
  void AddPin(const ToolContext &View, const maze::Cell &C);
  std::optional<maze::Cell> Pin1;
};

// A click says what the cell is, and what the search shown labelled it.
class InspectTool : public LabTool {
public:
  void Press(const ToolContext &View, const maze::Cell &C, Qt::MouseButton Button) override;
};

} // namespace lee::lab
