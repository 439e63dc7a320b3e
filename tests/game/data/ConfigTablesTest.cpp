/*
 * Checks how the config tables choose a language, list groups and convert columns. Language is
 * shared state: speak sets it on the one ConfigLanguageSetting, and the tables asked afterwards
 * follow it. The first tests and the clothes read the game's own tables, while the message and
 * column tests write small files of their own, so that broken and repeated rows can be tried.
 */
#include <cstdlib>

#include <gmock/gmock.h>

#include "engine/io/FileUtils.h"
#include "engine/io/KeyValueStore.h"
#include "game/data/config/CommonTemplate.h"
#include "game/data/config/LockTemplate.h"
#include "game/data/config/MessageTemplate.h"
#include "game/data/config/SoundTemplate.h"
#include "game/data/config/XmlTable.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TemporaryFolder.h"

namespace hollimo {
namespace {

using testing::ElementsAre;
using testing::EndsWith;
using SoundTable = ConfigDataTemplate<SoundTemplate>;

void speak(LanguageType language) {
    ConfigLanguageSetting::instance()->setCurLanguage(language);
}

std::vector<std::string> listSounds(const std::string& group) {
    std::vector<std::string> keys;
    for (const SoundTemplate* row : SoundTable::Lis(group)) keys.push_back(row->Key);
    return keys;
}

TEST(ConfigTablesTest, TheLanguageIsTheSavedOneOrElseTheDevices) {
    setenv("LC_ALL", "fr_FR.UTF-8", 1);
    EXPECT_EQ(ConfigLanguageSetting::instance()->getCurLanguageName(), "French");
    speak(LanguageType::Chinese);
    // Dropping the instance makes the next one read the saved language, which has to win over the
    // French of the device.
    ConfigLanguageSetting::release();
    EXPECT_EQ(ConfigLanguageSetting::instance()->getCurLanguageName(), "Chinese");

    // The number is written past the setting object. It comes back as 6 and goes by the name
    // "Default".
    KeyValueStore::instance().setInt("LanguageType", 6);
    EXPECT_EQ(ConfigLanguageSetting::instance()->queryUsedLanguage(), 6);
    EXPECT_EQ(ConfigLanguageSetting::instance()->getCurLanguageName(), "Default");
}

TEST(ConfigTablesTest, ATableFollowsTheLanguage) {
    speak(LanguageType::Chinese);
    EXPECT_THAT(CommonTemplate::valueOf("Google:EMAIL_FEEDBACK"), EndsWith("|关于 Hollimo（安卓版） 的一些反馈 V"));
    speak(LanguageType::German);
    EXPECT_THAT(CommonTemplate::valueOf("Google:EMAIL_FEEDBACK"), EndsWith("|Feedback about Hollimo! (Android) V"));
}

TEST(ConfigTablesTest, AGroupListsItsOwnRowsWhateverHasBeenAskedFor) {
    // Asking for an unknown key must not add a row to the group that is listed below.
    EXPECT_EQ(SoundTable::Tem("Common:unknown"), nullptr);
    EXPECT_FALSE(hasSoundKey("Common:unknown"));
    EXPECT_FALSE(hasSoundKey("common:popup"));
    EXPECT_THAT(listSounds("Common"), ElementsAre("Common:button", "Common:camera", "Common:close", "Common:popup"));
    EXPECT_EQ(listSounds("Common:"), listSounds("Common"));
    // A group is matched by its whole name up to the colon, not by any prefix.
    EXPECT_THAT(listSounds("Comm"), ElementsAre());
}

TEST(ConfigTablesTest, ClothesUnlockLevelByLevel) {
    for (const auto& [key, level] :
         {std::pair{"role01_cloth04", 1}, {"role03_cloth05", 2}, {"role05_cloth12", 9}, {"P004_6_12", 1}}) {
        const LockTemplate* row = ConfigDataTemplate<LockTemplate>::Tem(key);
        ASSERT_NE(row, nullptr) << key;
        EXPECT_EQ(row->Level, level) << key;
    }
}

TEST(ConfigTablesTest, MessagesComeFromTheLanguagesFileAndABadFileGivesNone) {
    const TemporaryFolder files;
    const LogCapture log;
    FileUtils::instance().setResourceRoot(files.path());
    files.write("configXml/MessageTemplate.xml", R"(<XML_TABLE><a Key="hi" Text="Hi &amp; bye"/></XML_TABLE>)");
    // The row without a Key is passed over, and of two rows with one Key the first counts.
    files.write("configXml/MessageTemplate_Chinese.xml",
                R"(<XML_TABLE><a/><a Key="hi" Text="你好"/><b Key="hi" Text="再见"/></XML_TABLE>)");
    // Breaks off after a good row. The whole file is refused, so French has no text, not even that
    // of the first row or of the file without a language.
    files.write("configXml/MessageTemplate_French.xml", R"(<XML_TABLE><a Key="hi" Text="Salut"/><a Key=)");

    using enum LanguageType;
    // Russian has no file here and gets the text of the one without a language, with its entity
    // decoded. Korean gets none.
    for (const auto& [language, text] :
         {std::pair{Chinese, "你好"}, {French, ""}, {Russian, "Hi & bye"}, {Korean, ""}}) {
        speak(language);
        EXPECT_EQ(MessageTemplate::textOf("hi"), text);
    }
    EXPECT_EQ(log.lines.size(), 2U);
}

TEST(ConfigTablesTest, XmlColumnsConvertLeniently) {
    const TemporaryFolder files;
    XmlTable table;
    table.parse(
        files.write("t.xml", R"(<XML_TABLE><r id="x" n="12abc" f="2.5s" t="true" y="yes" f="7"/></XML_TABLE>)"));
    const XmlTableAttributes* row = table.queryAttribute("x");
    ASSERT_NE(row, nullptr);
    // Numbers are read as far as they go, so "12abc" is 12 and "2.5s" is 2.5. An absent column is
    // 0.
    EXPECT_EQ(row->convertToInt("n"), 12);
    EXPECT_EQ(row->convertToFloat("f"), 2.5F) << "of two columns with one name, the first";
    EXPECT_EQ(row->convertToFloat("absent"), 0);
    // A bool is true for "true" and for text that starts with a number such as 12, but "yes" is
    // false.
    EXPECT_TRUE(row->convertToBool("t") && row->convertToBool("n"));
    EXPECT_FALSE(row->convertToBool("y"));
}

}  // namespace
}  // namespace hollimo
