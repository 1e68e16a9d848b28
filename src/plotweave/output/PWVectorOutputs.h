#pragma once

#include "plotweave/output/PWOutput.h"

class CGContext;

/// A PDF document on the model's paper, with one page for each page of the sheet and white margins.
class PWOutputPDF : public PWOutput {
public:
    static constexpr double kPointsPerInch = 72;

    explicit PWOutputPDF(PWModel* model) : PWOutput(model) {}

    /// Pages count from 1, row by row; the range is cut to the sheet's pages, and one that holds none of them is
    /// refused with `PWStatusDiagramDimensionOutOfBound`, here or at `paint`, and writes nothing. The two unnamed
    /// arguments are not used.
    PWStatus setOutputProperties(PWDiagram* diagram, int, int, int firstPage, int lastPage, const char* path);

protected:
    void paintDiagram() override;

private:
    void paintPage(int index);

    int m_firstPage = 0;
    int m_lastPage = 0;
};

/// An SVG document of the whole sheet, at one unit to the sheet unit.
class PWOutputSVG : public PWOutput {
public:
    explicit PWOutputSVG(PWModel* model) : PWOutput(model) {}

    PWStatus setOutputProperties(PWDiagram* diagram, const char* path);

protected:
    void paintDiagram() override;
};

/// Draws into the host's printing context, with the sheet's corner at its origin. Beginning and ending a page, and
/// moving the wanted part of the sheet onto it, are the host's.
class PWOutputPrinter : public PWOutput {
public:
    explicit PWOutputPrinter(PWModel* model) : PWOutput(model) {}

    /// `printable` is the area to fill, in dots. The context is borrowed until the last `paint`.
    PWStatus setOutputProperties(PWDiagram* diagram, CGContext* context, _PWRect printable, int dotsPerInch);

protected:
    void paintDiagram() override;

private:
    CGContext* m_printer = nullptr;
    _PWRect m_printable;
    int m_dotsPerInch = 0;
};
