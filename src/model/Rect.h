#pragma once
// A rectangle by its edges, in pixels; Right and Bottom are exclusive.

struct EdgeRect {
    int Left = 0, Top = 0, Right = 0, Bottom = 0;
};
