#pragma once

#include "host/PrintSurface.h"

#include <cstdint>

namespace quillbox::host {

// Two pages side by side on every sheet of the surface it wraps, whose paper lies
// landscape: the first page in the left half, the next in the right, then a new sheet.
// A page is that paper upright, scaled as a whole to fit its half and centred there; texts
// (their point sizes) and lines are scaled with it. Texts are measured at their own size
// through the wrapped surface, so a page is laid out as it would be alone on its paper.
class TwoUpSurface final : public PrintSurface {
public:
    explicit TwoUpSurface(PrintSurface& sheets);

    double rightEdge() const override { return pageWidth_ - kFrameRightMargin; }
    double paperHeight() const override { return pageHeight_; }
    // How much smaller a page is drawn than printed alone.
    double scale() const { return scale_; }
    void addBookmark(int level, std::string_view title, double y) override;
    void addPageLink(double x1, double y1, double x2, double y2, std::int64_t page) override;

protected:
    void drawText(double x, double y, const PrintFont& font, std::string_view text) override;
    void drawLine(double x1, double y1, double x2, double y2) override;
    void startPage() override;
    void finish() override;
    double measure(std::string_view text, const PrintFont& font) const override;
    double lineHeight(const PrintFont& font) const override;
    double averageCharWidth(const PrintFont& font) const override;
    std::size_t endOfCharacter(std::string_view text, std::size_t at) const override;

private:
    double sheetX(double x) const;
    double sheetY(double y) const;

    PrintSurface& sheets_;
    double pageWidth_;
    double pageHeight_;
    double scale_;
    double halfWidth_;
    double left_;  // the page's left edge within its half
    double top_;
    std::int64_t page_ = 0;  // pages started before the current one
};

}  // namespace quillbox::host
