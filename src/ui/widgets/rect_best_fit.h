#pragma once

namespace drevan {

class Text;

/// Lowers a text's font size until its lines fit the height of its rectangle.
class RectBestFit {
public:
    RectBestFit() = default;
    RectBestFit(int maxSize, int minSize);
    /// Takes over the text's own best fit: its limits, and the job.
    explicit RectBestFit(Text& target);

    int MaxSize = 0;
    int MinSize = 0;

    void Populate(Text& target) const;
};

} // namespace drevan
