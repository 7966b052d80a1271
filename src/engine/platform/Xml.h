#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Ruridid {

/// An element with either a text or further elements in it. Names keep their prefixes.
struct XmlElement {
    std::string name;
    std::string text;
    std::vector<std::pair<std::string, std::string>> attributes;
    std::vector<XmlElement> children;

    /// The first child of that name. Throws ArgumentError when there is none.
    const XmlElement& operator[](std::string_view childName) const;
};

namespace Xml {

/// An indented document, declared as version 1.0 in utf-8.
std::string Write(const XmlElement& root);
/// Throws ArgumentError unless the text is a well-formed document.
XmlElement Read(std::string_view text);

} // namespace Xml

} // namespace Ruridid
