#pragma once

namespace reporting {

// The pages of a run that go to a device, by absolute page number (from 1).
// 0 leaves that end open, so the default holds every page.
struct PageRange {
    int from = 0;
    int to = 0;

    static PageRange all() { return {}; }
    static PageRange single(int page) { return {page, page}; }

    bool isAll() const { return from <= 0 && to <= 0; }
    bool contains(int page) const { return (from <= 0 || page >= from) && (to <= 0 || page <= to); }
};

}  // namespace reporting
