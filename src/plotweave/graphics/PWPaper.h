#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "plotweave/base/PWGeometry.h"
#include "plotweave/base/PWStatus.h"
#include "plotweave/base/Records.h"

enum PWPaperOrientation : std::uint32_t {
    PWPaperOrientationPortrait = 0,
    PWPaperOrientationLandscape = 1,
};

namespace plotweave {

inline constexpr double kCentimetresPerInch = 2.54;
inline constexpr double kSheetUnitsPerInch = 150;

/// The whole units that a margin takes up at the given resolution.
int marginInUnits(double centimetres, double unitsPerInch = kSheetUnitsPerInch);

}  // namespace plotweave

/// The paper that a model's diagrams are paged and printed on: a copyable value. Margins are in centimetres, and they
/// do not turn with the orientation. The setters do not check the margins: the model does, as it is handed a paper.
class PWPaper {
public:
    static constexpr double kDefaultMargin = 0.5;

    /// `sizeInCM` is the portrait size.
    PWPaper(const char* name, _PWDoubleSize sizeInCM, double leftMargin, double rightMargin, double topMargin,
            double bottomMargin, PWPaperOrientation orientation);

    /// The supported paper of that name. Any other name gives a paper with no name and a size of 0 x 0.
    explicit PWPaper(const char* name);
    PWPaper(const char* name, double leftMargin, double rightMargin, double topMargin, double bottomMargin,
            PWPaperOrientation orientation);

    /// Null if the paper has none.
    const char* getName() const { return m_name ? m_name->c_str() : nullptr; }

    double getLeftMargin() const { return m_leftMargin; }
    double getRightMargin() const { return m_rightMargin; }
    double getTopMargin() const { return m_topMargin; }
    double getBottomMargin() const { return m_bottomMargin; }
    PWPaperOrientation getPaperOrientation() const { return m_orientation; }

    void setLeftMargin(double margin) { change(m_leftMargin, margin); }
    void setRightMargin(double margin) { change(m_rightMargin, margin); }
    void setTopMargin(double margin) { change(m_topMargin, margin); }
    void setBottomMargin(double margin) { change(m_bottomMargin, margin); }
    /// An orientation that names none is answered with `PWStatusPaperMarginsTooLarge`, and the paper keeps its own.
    PWStatus setPaperOrientation(PWPaperOrientation orientation);

    /// The size as oriented.
    _PWDoubleSize getSizeInCM() const;
    _PWDoubleSize getSizeInInch() const;

    /// The size as oriented, in sheet units.
    _PWSize getSize() const;

    /// What one page holds of the sheet: the size less the margins. It can be 0 or less.
    _PWSize getDrawableSize() const { return m_drawableSize; }

    /// A new paper that the caller owns. It keeps the name only if that is a supported one.
    PWPaper* copy() const;

    /// Whether name, margins and orientation agree.
    bool compare(const PWPaper* other) const;

    /// Fails, writing nothing, if the paper has no name.
    PWStatus save(GPaper* record) const;

    /// Never fails: an unsupported name is kept, with a size of 0 x 0.
    PWStatus load(const GPaper* record);

private:
    /// Works out the drawable size again: a diagram asks for it each time a box moves.
    void measure();
    template <class Value>
    void change(Value& field, Value value) {
        field = value;
        measure();
    }

    std::optional<std::string> m_name;
    _PWDoubleSize m_portraitSize{};
    double m_leftMargin = kDefaultMargin;
    double m_rightMargin = kDefaultMargin;
    double m_topMargin = kDefaultMargin;
    double m_bottomMargin = kDefaultMargin;
    PWPaperOrientation m_orientation = PWPaperOrientationPortrait;
    _PWSize m_drawableSize{};
};

/// Letter, A1 to A5 and B1 to B5. The papers are shared, and load and the model's checks take sizes from them, so they
/// are handed out read only.
std::vector<const PWPaper*> getSupportedPapers();

/// The shared paper of exactly that name, or null.
const PWPaper* findSupportedPaper(const char* name);
