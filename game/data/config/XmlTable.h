#pragma once

#include <map>
#include <string>

namespace hollimo {

/// One row of an `XmlTable`. A column that the row lacks reads as empty, 0 or false.
class XmlTableAttributes {
public:
    void add(const std::string& name, const std::string& value) { m_values.emplace(name, value); }

    std::string convertToString(const std::string& name) const;
    /// The number that the text begins with.
    int convertToInt(const std::string& name) const;
    float convertToFloat(const std::string& name) const;
    /// True for "true" and for a number other than 0.
    bool convertToBool(const std::string& name) const;

private:
    std::map<std::string, std::string> m_values;
};

/// A table in an XML file: each child of <XML_TABLE> is a row, each attribute a column, the first one the row's key.
class XmlTable {
public:
    using Rows = std::map<std::string, XmlTableAttributes>;

    /// Adds the file's rows; none when it is missing or malformed. Of several rows with one key, the first stays.
    void parse(const std::string& file);

    const Rows& queryAttributes() const { return m_rows; }
    /// The row with that key, or null.
    const XmlTableAttributes* queryAttribute(const std::string& key) const;

private:
    Rows m_rows;
};

}  // namespace hollimo
