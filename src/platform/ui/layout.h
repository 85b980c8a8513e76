#pragma once

#include "platform/ui/element.h"

namespace strivane::ui {

enum class Flow { Row, Column, Grid };
STRIVANE_ENUM(Flow, Row, Column, Grid)

/// Places its object's active children in a row, a column or a grid, at the end of a frame in which anything about
/// them has changed. While it is switched off they stay where they are put.
class Layout : public Element {
public:
    /// Asks for the children to be placed again.
    void Invalidate();
    /// Places them now.
    void Arrange();

private:
    void OnEnabled() override { Invalidate(); }
    void OnChildrenChanged() override { Invalidate(); }
    void OnResized() override { Invalidate(); }

    void ArrangeLine(const std::vector<Rect*>& children, int axis);
    void ArrangeGrid(const std::vector<Rect*>& children);
    /// Applies `fit`, and gives the area within the padding.
    Area MakeRoom(int axis, float length);

    Flow flow = Flow::Row;
    Vec2 spacing;
    Insets padding;
    /// Where the children stand when there is room to spare: a named anchor such as `top-left`.
    Anchor align;
    /// In a row the children get its height, in a column its width.
    bool stretch = false;
    /// Makes its own rectangle as long as the children: the width of a row, else the height.
    bool fit = false;
    /// A grid's cell; 0 for the grid's whole inner size, which stacks the children.
    Vec2 cell;
    /// A grid's columns; 0 for as many as there is room for.
    int columns = 0;

    bool _waiting = false;

    STRIVANE_FIELDS(Layout, flow, spacing, padding, align, stretch, fit, cell, columns)
};

} // namespace strivane::ui
