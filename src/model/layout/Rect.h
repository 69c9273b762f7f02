#pragma once
// A rectangle by its edges, in pixels; Right and Bottom are exclusive.

struct EdgeRect {
    int left = 0, top = 0, right = 0, bottom = 0;
};
