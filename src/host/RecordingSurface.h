#pragma once

#include "host/PrintSurface.h"

#include <ostream>

namespace quillbox::host {

// A print surface with fixed metrics that writes one trace line per drawing call:
//   text<TAB>x<TAB>y<TAB>font<TAB>size<TAB>bold<TAB>italic<TAB>underline<TAB>string
//   line<TAB>x1<TAB>y1<TAB>x2<TAB>y2,  newpage,  enddoc
// Positions carry 4 decimals; the string is written as its bytes. At 10 pt a character
// is 0.08 in wide and a line 0.17 in high, scaled by the size; CR and LF have no width.
// The paper is Letter, upright unless asked otherwise.
class RecordingSurface : public PrintSurface {
public:
    explicit RecordingSurface(std::ostream& trace, Orientation orientation = Orientation::Portrait)
        : trace_(trace), landscape_(orientation == Orientation::Landscape) {}

    static constexpr double kPaperWidth = 8.5;
    static constexpr double kPaperHeight = 11;

    double rightEdge() const override { return (landscape_ ? kPaperHeight : kPaperWidth) - kFrameRightMargin; }
    double paperHeight() const override { return landscape_ ? kPaperWidth : kPaperHeight; }

protected:
    void drawText(double x, double y, const PrintFont& font, std::string_view text) override;
    void drawLine(double x1, double y1, double x2, double y2) override;
    void startPage() override;
    void finish() override;
    double measure(std::string_view text, const PrintFont& font) const override;
    double lineHeight(const PrintFont& font) const override;
    double averageCharWidth(const PrintFont& font) const override;

private:
    std::ostream& trace_;
    bool landscape_;
};

}  // namespace quillbox::host
