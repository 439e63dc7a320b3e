/*
 * Loads the game's texts for the current language and looks them up by key. InitData passes
 * readRows to the shared table template, and textOf reads from that table.
 */
#include "game/data/config/MessageTemplate.h"

#include "game/data/config/XmlTable.h"

namespace hollimo {
namespace {

// A language without a case here, such as German, gets the same file as English.
const char* getMessageFile(LanguageType language) {
    switch (language) {
        case LanguageType::Chinese: return "configXml/MessageTemplate_Chinese.xml";
        case LanguageType::French: return "configXml/MessageTemplate_French.xml";
        case LanguageType::Korean: return "configXml/MessageTemplate_Korean.xml";
        default: return "configXml/MessageTemplate.xml";
    }
}

std::vector<MessageTemplate> readRows() {
    XmlTable table;
    table.parse(getMessageFile(ConfigLanguageSetting::instance()->getCurLanguage()));

    std::vector<MessageTemplate> rows;
    // The rows come in the order of their map keys, not of the file. A file that can't be read
    // gives no rows.
    for (const auto& [key, row] : table.queryAttributes()) {
        rows.push_back({row.convertToString("Key"), row.convertToString("Text")});
    }
    return rows;
}

}  // namespace

void MessageTemplate::InitData() {
    ConfigDataTemplateXml<MessageTemplate>::rebuildIfStale(readRows);
}

std::string MessageTemplate::textOf(const std::string& key) {
    const MessageTemplate* row = ConfigDataTemplateXml<MessageTemplate>::Tem(key);
    // An unknown key and a row with an empty text give the same answer.
    return row ? row->Text : std::string();
}

}  // namespace hollimo
