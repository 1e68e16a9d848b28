/*
 * Turns a paper given in centimetres into whole sheet units, 150 to the inch, and works out what
 * its margins leave to draw on. Names are looked up in one shared list, built on first use from a
 * table of portrait sizes. The drawable size is stored, so the constructors and the orientation
 * setter end by measuring again; code that changes a size, margin or orientation directly must do
 * the same.
 */
#include "plotweave/graphics/PWPaper.h"

#include <algorithm>
#include <cmath>

#include "plotweave/base/PWStrings.h"
#include "plotweave/graphics/PaperRules.h"

using namespace plotweave;

namespace {

struct StandardPaper {
    const char* name;
    _PWDoubleSize sizeInCM;
};

constexpr StandardPaper kStandardPapers[] = {
    {"Letter", {21.6, 27.9}}, {"A1", {59.4, 84.1}}, {"A2", {42, 59.4}},  {"A3", {29.7, 42}},
    {"A4", {21, 29.7}},       {"A5", {14.8, 21}},   {"B1", {70.7, 100}}, {"B2", {50, 70.7}},
    {"B3", {35.3, 50}},       {"B4", {25, 35.3}},   {"B5", {17.6, 25}},
};

constexpr double kMarginTolerance = 1e-8;

std::vector<PWPaper>& supportedPapers() {
    // Built once, on the first call. Callers are given pointers into this vector, so adding or
    // removing papers later could leave them dangling.
    static std::vector<PWPaper> papers = [] {
        constexpr double kMargin = PWPaper::kDefaultMargin;
        std::vector<PWPaper> list;
        for (const auto& [name, size] : kStandardPapers) {
            list.emplace_back(name, size, kMargin, kMargin, kMargin, kMargin, PWPaperOrientationPortrait);
        }
        return list;
    }();
    return papers;
}

/// A file may hold any margin. The limit keeps a sheet of many such pages within an int.
int toUnits(double whole) {
    constexpr double kLimit = 1e6;
    // Clamping lets NaN through, and casting NaN to int is undefined, so it is caught first.
    return std::isnan(whole) ? 0 : static_cast<int>(std::clamp(whole, -kLimit, kLimit));
}

}  // namespace

int plotweave::marginInUnits(double centimetres, double unitsPerInch) {
    // Rounds up, while `getSize` rounds down, so a partly covered unit does not count as drawable.
    // 0.5 cm is 29.53 units and takes 30; an A4 width of 21 cm is 1240.16 and gives 1240, which
    // leaves 1180 between two such margins.
    return toUnits(std::ceil(centimetres / kCentimetresPerInch * unitsPerInch));
}

std::vector<const PWPaper*> getSupportedPapers() {
    std::vector<const PWPaper*> papers;
    for (const PWPaper& paper : supportedPapers()) papers.push_back(&paper);
    return papers;
}

const PWPaper* findSupportedPaper(const char* name) {
    for (const PWPaper& paper : supportedPapers()) {
        if (pwEqualStringsCS(paper.getName(), name)) return &paper;
    }
    return nullptr;
}

PWPaper::PWPaper(const char* name, _PWDoubleSize sizeInCM, double leftMargin, double rightMargin, double topMargin,
                 double bottomMargin, PWPaperOrientation orientation)
    : m_portraitSize(sizeInCM),
      m_leftMargin(leftMargin),
      m_rightMargin(rightMargin),
      m_topMargin(topMargin),
      m_bottomMargin(bottomMargin),
      m_orientation(orientation) {
    if (name) m_name = name;
    measure();
}

PWPaper::PWPaper(const char* name) {
    if (const PWPaper* supported = findSupportedPaper(name)) *this = *supported;
    // An unsupported name leaves the defaults in place, which gives 0 - 30 - 30 = -60 units each
    // way.
    measure();
}

// The temporary paper only supplies the portrait size. For an unsupported name that is 0 x 0, and
// the name is dropped too.
PWPaper::PWPaper(const char* name, double leftMargin, double rightMargin, double topMargin, double bottomMargin,
                 PWPaperOrientation orientation)
    : PWPaper(findSupportedPaper(name) ? name : nullptr, PWPaper(name).m_portraitSize, leftMargin, rightMargin,
              topMargin, bottomMargin, orientation) {}

PWStatus PWPaper::setPaperOrientation(PWPaperOrientation orientation) {
    const PWStatus status = plotweave::rules::paperOrientation(orientation);
    if (succeeded(status)) change(m_orientation, orientation);
    return status;
}

_PWDoubleSize PWPaper::getSizeInCM() const {
    if (m_orientation == PWPaperOrientationLandscape) return {m_portraitSize.height, m_portraitSize.width};
    return m_portraitSize;
}

_PWDoubleSize PWPaper::getSizeInInch() const {
    const _PWDoubleSize size = getSizeInCM();
    return {size.width / kCentimetresPerInch, size.height / kCentimetresPerInch};
}

_PWSize PWPaper::getSize() const {
    const _PWDoubleSize inches = getSizeInInch();
    return {toUnits(std::floor(inches.width * kSheetUnitsPerInch)),
            toUnits(std::floor(inches.height * kSheetUnitsPerInch))};
}

void PWPaper::measure() {
    const _PWSize size = getSize();
    m_drawableSize = {size.width - marginInUnits(m_leftMargin) - marginInUnits(m_rightMargin),
                      size.height - marginInUnits(m_topMargin) - marginInUnits(m_bottomMargin)};
}

PWPaper* PWPaper::copy() const {
    auto* paper = new PWPaper(*this);
    // The copy keeps its size and margins even when it loses its name.
    if (!findSupportedPaper(getName())) paper->m_name.reset();
    return paper;
}

bool PWPaper::compare(const PWPaper* other) const {
    // Reads through `other`, so it may run only after the null test below. A NaN margin agrees
    // with nothing, not even itself.
    const auto agree = [&](double PWPaper::*margin) {
        return std::abs(this->*margin - other->*margin) < kMarginTolerance;
    };
    return other && pwEqualStringsCS(getName(), other->getName()) && m_orientation == other->m_orientation &&
           agree(&PWPaper::m_leftMargin) && agree(&PWPaper::m_rightMargin) && agree(&PWPaper::m_topMargin) &&
           agree(&PWPaper::m_bottomMargin);
}
