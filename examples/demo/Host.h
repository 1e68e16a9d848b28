#pragma once

#include <plotweave/plotweave.h>

#include <filesystem>
#include <memory>
#include <string>

namespace demo {

/// A new PostgreSQL design that gets its texts from this host.
std::unique_ptr<PWModel> newModel();

/// Throws, with the model's message, unless `status` is success.
void check(const PWModel& model, PWStatus status);

/// The folder that the demo writes into. It prints the path of each file that it hands out.
class OutputFolder {
public:
    explicit OutputFolder(std::filesystem::path path);
    std::string file(const std::string& name) const;

private:
    std::filesystem::path m_path;
};

/// Renders a diagram with one of the `PWOutput` classes; `properties` are those of its `setOutputProperties`.
template <class Output, class... Properties>
void render(PWDiagram& diagram, Properties... properties) {
    PWModel& model = *diagram.getModel();
    {
        Output output(&model);
        check(model, output.setOutputProperties(&diagram, properties...));
        output.paint();
    }
    // Only now is the file closed, so only now is the outcome known.
    check(model, model.getLastStatus());
}

}  // namespace demo
