/*
 * Reads an XML file into a map of rows, each a map from column name to text, which is turned into
 * numbers or flags only when asked for. XmlTable::parse lets tinyxml2 do the reading and, if an
 * attribute is refused, tries again with repeated attributes removed. Rows from several parse
 * calls gather in one table.
 */
#include "game/data/config/XmlTable.h"

#include <cstdlib>
#include <set>
#include <string_view>

#include <tinyxml2.h>

#include "engine/core/Log.h"
#include "engine/io/FileUtils.h"
#include "framework/Namespace.h"

namespace hollimo {
namespace {

/// The word before the "=" of `... name = `.
std::string_view getAttributeName(std::string_view text) {
    // For `row Key = ` this cuts the end back to `row Key`, and the next line keeps `Key`.
    text = text.substr(0, text.find_last_not_of(" \t\r\n=") + 1);
    return text.substr(text.find_last_of(" \t\r\n") + 1);
}

/// A row may name a column twice, and then the first counts; the parser would refuse the whole file for it.
std::string dropRepeatedAttributes(std::string_view xml) {
    std::string kept;
    // These views point into the caller's text, which stays in place while `xml` moves along it.
    std::set<std::string_view> names;
    bool inTag = false;
    while (true) {
        // Inside a tag a quote is found before a later ">", so a ">" within a value doesn't end
        // the tag.
        const size_t mark = xml.find_first_of(inTag ? "\"'>" : "<");
        if (mark == std::string_view::npos) return kept.append(xml);
        const bool isValue = inTag && xml[mark] != '>';
        const size_t end = isValue ? xml.find(xml[mark], mark + 1) : mark;
        if (end == std::string_view::npos) return kept.append(xml);

        if (!isValue) {
            names.clear();
            // Comments and declarations don't count as tags, so quotes in them aren't taken for
            // values.
            inTag = xml[mark] == '<' && !xml.substr(mark).starts_with("<!");
        }
        // In `<r a="1" a="2"/>` the piece ` a="2"` is left out, giving `<r a="1"/>`.
        if (!isValue || names.insert(getAttributeName(xml.substr(0, mark))).second) kept += xml.substr(0, end + 1);
        xml.remove_prefix(end + 1);
    }
}

}  // namespace

std::string XmlTableAttributes::convertToString(const std::string& name) const {
    const auto found = m_values.find(name);
    return found == m_values.end() ? std::string() : found->second;
}

int XmlTableAttributes::convertToInt(const std::string& name) const {
    return std::atoi(convertToString(name).c_str());
}

float XmlTableAttributes::convertToFloat(const std::string& name) const {
    return std::strtof(convertToString(name).c_str(), nullptr);
}

// "1" and "true" are true; "0", "TRUE" and an empty text are false.
bool XmlTableAttributes::convertToBool(const std::string& name) const {
    return convertToInt(name) != 0 || convertToString(name) == "true";
}

void XmlTable::parse(const std::string& file) {
    const Data bytes = FileUtils::instance().getDataFromFile(file);
    if (bytes.empty()) return;

    tinyxml2::XMLDocument document;
    if (document.Parse(asText(bytes).data(), bytes.size()) == tinyxml2::XML_ERROR_PARSING_ATTRIBUTE) {
        document.Parse(dropRepeatedAttributes(asText(bytes)).c_str());
    }
    const tinyxml2::XMLElement* root = document.FirstChildElement("XML_TABLE");
    if (!root) {
        logError("Can't read the table %s: %s", file.c_str(), document.Error() ? document.ErrorStr() : "no XML_TABLE");
        return;
    }

    for (const auto* element = root->FirstChildElement(); element; element = element->NextSiblingElement()) {
        const tinyxml2::XMLAttribute* key = element->FirstAttribute();
        if (!key) continue;
        XmlTableAttributes row;
        for (const auto* column = key; column; column = column->Next()) row.add(column->Name(), column->Value());
        // The key stays in the row as a column too. On a later parse, rows already present win.
        m_rows.emplace(key->Value(), std::move(row));
    }
}

const XmlTableAttributes* XmlTable::queryAttribute(const std::string& key) const {
    const auto found = m_rows.find(key);
    return found == m_rows.end() ? nullptr : &found->second;
}

}  // namespace hollimo
