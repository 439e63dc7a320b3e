#include "game/data/config/XmlTable.h"

#include <cstdlib>

#include <tinyxml2.h>

#include "engine/core/Log.h"
#include "engine/io/FileUtils.h"
#include "framework/Namespace.h"

namespace hollimo {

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

bool XmlTableAttributes::convertToBool(const std::string& name) const {
    return convertToInt(name) != 0 || convertToString(name) == "true";
}

void XmlTable::parse(const std::string& file) {
    const Data bytes = FileUtils::instance().getDataFromFile(file);
    if (bytes.empty()) return;

    tinyxml2::XMLDocument document;
    document.Parse(asText(bytes).data(), bytes.size());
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
        m_rows.emplace(key->Value(), std::move(row));
    }
}

const XmlTableAttributes* XmlTable::queryAttribute(const std::string& key) const {
    const auto found = m_rows.find(key);
    return found == m_rows.end() ? nullptr : &found->second;
}

}  // namespace hollimo
