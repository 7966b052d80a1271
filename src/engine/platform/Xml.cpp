/*
 * Converts between XmlElement trees and XML text by way of a pugixml document, with one recursive
 * function for each direction.
 */
#include "engine/platform/Xml.h"

#include "engine/base/Errors.h"
#include "engine/base/Format.h"

#include <pugixml.hpp>

#include <sstream>

namespace Ruridid {
namespace {

void Append(pugi::xml_node parent, const XmlElement& element) {
    pugi::xml_node node = parent.append_child(element.name.c_str());
    for (const auto& [name, value] : element.attributes)
        node.append_attribute(name.c_str()) = value.c_str();
    if (!element.text.empty())
        node.text() = element.text.c_str();
    for (const XmlElement& child : element.children)
        Append(node, child);
}

XmlElement ToElement(pugi::xml_node node) {
    // child_value gives only the first piece of text directly inside the element; text that
    // follows a child element is not read.
    XmlElement element{node.name(), node.child_value()};
    for (const pugi::xml_attribute attribute : node.attributes())
        element.attributes.emplace_back(attribute.name(), attribute.value());
    // Comments, text and other nodes are passed over here, so `children` holds elements alone.
    for (const pugi::xml_node child : node.children())
        if (child.type() == pugi::node_element)
            element.children.push_back(ToElement(child));
    return element;
}

} // namespace

const XmlElement& XmlElement::operator[](std::string_view childName) const {
    const auto found = std::ranges::find(children, childName, &XmlElement::name);
    if (found == children.end())
        throw ArgumentError(Format("{0} has no element {1}", name, childName));
    return *found;
}

std::string Xml::Write(const XmlElement& root) {
    pugi::xml_document document;
    pugi::xml_node declaration = document.append_child(pugi::node_declaration);
    declaration.append_attribute("version") = "1.0";
    declaration.append_attribute("encoding") = "utf-8";
    Append(document, root);
    std::ostringstream text;
    // Control characters are left out, because XML 1.0 forbids most of them even when escaped.
    document.save(text, "  ", pugi::format_indent | pugi::format_skip_control_chars, pugi::encoding_utf8);
    return text.str();
}

XmlElement Xml::Read(std::string_view text) {
    pugi::xml_document document;
    // With pugixml's default options, text of white space alone is dropped, so the indentation
    // that Write adds does not come back as the text of an element with children.
    if (const pugi::xml_parse_result result = document.load_buffer(text.data(), text.size()); !result)
        throw ArgumentError(Format("The text is not XML: {0}", result.description()));
    return ToElement(document.document_element());
}

} // namespace Ruridid
