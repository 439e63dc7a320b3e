/*
 * Turns the XML of a property list into a tree of Values. load fetches the bytes and passes them
 * to parse, which finds the element inside plist and gives it to readValue; that calls readArray
 * and readDictionary, which call it back for what they contain. An empty optional anywhere below
 * travels up through all levels, so parse yields either the whole tree or a null value.
 */
#include "engine/io/PropertyList.h"

#include <optional>

#include <tinyxml2.h>

#include "engine/core/Log.h"
#include "engine/io/FileUtils.h"

namespace engine {
namespace {

using tinyxml2::XMLElement;

// These recurse no deeper than the XML parser has agreed to go.
std::optional<Value> readValue(const XMLElement& element);

std::string_view nameOf(const XMLElement& element) {
    return element.Name();
}

std::string textOf(const XMLElement& element) {
    // GetText gives null for an element without text, so an empty string element reads as "".
    return element.GetText() ? element.GetText() : "";
}

std::optional<Value> readArray(const XMLElement& array) {
    ValueVector list;
    for (const XMLElement* item = array.FirstChildElement(); item; item = item->NextSiblingElement()) {
        std::optional<Value> value = readValue(*item);
        if (!value) return std::nullopt;
        list.push_back(std::move(*value));
    }
    return list;
}

std::optional<Value> readDictionary(const XMLElement& dictionary) {
    ValueMap entries;
    // Keys and values are siblings, so each round takes two elements. A key at the end without a
    // value makes the whole dictionary fail, and of two equal keys the later value stays.
    for (const XMLElement* key = dictionary.FirstChildElement(); key;) {
        const XMLElement* item = key->NextSiblingElement();
        std::optional<Value> value = nameOf(*key) == "key" && item ? readValue(*item) : std::nullopt;
        if (!value) return std::nullopt;
        entries[textOf(*key)] = std::move(*value);
        key = item->NextSiblingElement();
    }
    return entries;
}

std::optional<Value> readValue(const XMLElement& element) {
    const std::string_view kind = nameOf(element);
    if (kind == "dict") return readDictionary(element);
    if (kind == "array") return readArray(element);
    if (kind == "true" || kind == "false") return kind == "true";
    // Both kinds go through asDouble, so an integer ends up as the same kind of number as a real.
    if (kind == "integer" || kind == "real") return Value(textOf(element)).asDouble();
    if (kind == "string" || kind == "data" || kind == "date") return textOf(element);
    return std::nullopt;
}

}  // namespace

Value PropertyList::load(const std::string& file) {
    const Data data = FileUtils::instance().getDataFromFile(file);
    // Only a missing file ends here. One that exists but is empty goes on to parse, which logs it.
    if (data.empty() && !FileUtils::instance().isFileExist(file)) return {};
    return parse(asText(data), file);
}

Value PropertyList::parse(std::string_view xml, std::string_view source) {
    tinyxml2::XMLDocument document;
    document.Parse(xml.data(), xml.size());
    // The handle passes null along, so a missing plist or an empty one leaves top null. So does a
    // syntax error, after which tinyxml2 drops all elements.
    const XMLElement* top = tinyxml2::XMLHandle(document).FirstChildElement("plist").FirstChildElement().ToElement();
    if (std::optional<Value> value = top ? readValue(*top) : std::nullopt) return std::move(*value);

    logError("%s is no property list: %s", std::string(source).c_str(),
             document.Error() ? document.ErrorName() : "an element is missing or out of place");
    return {};
}

}  // namespace engine
