#pragma once

class PWModel;

/// Brackets a group of changes with `PWMessageBeforeMacro` and `PWMessageAfterMacro`, so that the host can react once.
/// Brackets nest, also those of different models, and only the outermost one sends anything.
class PWMacroNotifier {
public:
    /// `model` may be null.
    explicit PWMacroNotifier(PWModel* model);
    PWMacroNotifier(const PWMacroNotifier&) = delete;
    PWMacroNotifier& operator=(const PWMacroNotifier&) = delete;
    ~PWMacroNotifier();

private:
    PWModel* m_model;
};
