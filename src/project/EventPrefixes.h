#pragma once

#include <string>
#include <string_view>
#include <unordered_set>

namespace quillbox::project {

// The objects a module's event procedures are named after: the object word of its kind
// of file (Form, UserControl, Class ...), the controls of its form description, its
// WithEvents variables and the interfaces it implements. A procedure named PREFIX_X
// for one of them handles that object's events.
class EventPrefixes {
public:
    // Starts with the object words of the file's kind (by the path's last three letters).
    explicit EventPrefixes(std::string_view path);

    // A line of the form description: "Begin TYPE NAME" adds the control NAME.
    void readDescriptionLine(std::string_view line);

    // A line of the declarations: WithEvents variables and Implements statements.
    void readDeclarationsLine(std::string_view line);

    // True when the recorded procedure name, its keywords dropped (SearchName) and
    // trimmed, is PREFIX + "_" + at least one more character, ignoring ASCII case.
    bool namesEvent(std::string_view recordedName) const;

private:
    void add(std::string_view prefix);
    void readStatement(std::string_view statement);

    std::unordered_set<std::string> lowerPrefixes_;
};

}  // namespace quillbox::project
