// Loads the packed content with the game's own loaders, and lists all that is asked for and missing.
#include <fmt/format.h>

#include "app/options.h"
#include "check/asked_for.h"
#include "engine/assets/assets.h"
#include "engine/assets/bundle_name.h"
#include "engine/graphics/label.h"
#include "engine/templates/template_source.h"
#include "engine/templates/templates.h"
#include "engine/text/text_layout.h"
#include "framework/controls/text_components.h"
#include "framework/util/extends.h"
#include "framework/views/ui_view.h"
#include "game/tables/json_data.h"
#include "game/tables/table_rules.h"
#include "game/text/localization.h"
#include "game/text/written_texts.h"
#include "minigames/shared/tool_game.h"

namespace ringlight {
namespace {

using Problems = std::vector<std::string>;

using Languages = std::vector<std::pair<std::string, WrittenTexts>>;

/// The texts of every language but the one that templates are written in.
Languages languagesToTranslate() {
    Languages languages;
    for (const auto& [language, file] : Localization::languageDict) {
        if (language != Localization::defaultLanguage) languages.emplace_back(language, WrittenTexts(language));
    }
    return languages;
}

std::vector<std::shared_ptr<Bundle>> mountBundles() {
    std::vector bundles{Bundle::open(assetsFolder() / "builtin.zip")};
    for (const char* name : {"atlas", "ui", "text", "audio"}) {
        bundles.push_back(Bundle::open(assetsFolder() / ApplicationUtil::platformName() / encBundleName(name)));
    }
    for (const auto& bundle : bundles) Assets::mount(bundle);
    return bundles;
}

/// Whether a text is too large for its label even at the label's least size.
bool overflows(const Label& label, std::string_view text, bool inView) {
    // A view is shown below the screen's canvas, so that its lengths are design pixels, as below any canvas.
    const float pixel = inView ? 1 : label.node().pixel();
    const float least = label.shrink ? label.minFontSize : label.fontSize;
    return layOutText(text, {label.fontSize, least, label.wrap, label.node().size() / pixel}).overflows;
}

/// Names the text, and each translation of it, that is too large for the label even at the label's least size.
void checkFits(std::string_view where, const Label& label, std::string_view text, bool inView,
               const Languages& languages, Problems& problems) {
    if (overflows(label, text, inView)) problems.push_back(fmt::format("{}: \"{}\" overflows its label", where, text));
    for (const auto& [language, texts] : languages) {
        const std::optional<std::string> shown = texts.find(text);
        if (shown && overflows(label, *shown, inView)) {
            problems.push_back(
                fmt::format("{}: \"{}\" overflows its label in \"{}\" as \"{}\"", where, text, language, *shown));
        }
    }
}

/// Each text that a template writes, in a label that no key translates, needs a translation in every language, and
/// must fit its label in each.
void checkWrittenTexts(std::string_view entry, const Node& node, bool inView, const Languages& languages,
                       Problems& problems) {
    const Label* label = node.get<Label>();
    if (label && !node.get<UILocalization>() && WrittenTexts::hasWords(label->written())) {
        for (const auto& [language, texts] : languages) {
            if (texts.find(label->written())) continue;
            problems.push_back(
                fmt::format("{}: the text \"{}\" has no translation in \"{}\"", entry, label->written(), language));
        }
        checkFits(entry, *label, label->written(), inView, languages, problems);
    }
    for (const auto& child : node.children()) checkWrittenTexts(entry, *child, inView, languages, problems);
}

/// A tool that names a spray clip which is not there would be silent in play, with nothing to say why.
void checkToolClips(std::string_view entry, const Node& node, Problems& problems) {
    const ToolItem* tool = node.get<ToolItem>();
    if (tool && !tool->sfxName.empty() && !Assets::read(fmt::format("{}.ogg", tool->sfxName))) {
        problems.push_back(
            fmt::format("{}: the tool \"{}\" sprays the missing clip \"{}\"", entry, node.name, tool->sfxName));
    }
    for (const auto& child : node.children()) checkToolClips(entry, *child, problems);
}

void checkTemplates(const Bundle& bundle, const Languages& languages, Problems& problems) {
    for (const std::string& entry : bundle.entries()) {
        if (!entry.ends_with(kTemplateSuffix)) continue;
        try {
            const auto root = Templates::build(bundle.read(entry));
            checkWrittenTexts(entry, *root, root->get<UIView>() != nullptr, languages, problems);
            checkToolClips(entry, *root, problems);
        } catch (const std::exception& error) {
            problems.push_back(error.what());
        }
    }
}

/// The label of a view that shows the tables' texts, and those texts.
struct TableTextsIn {
    std::string_view view;
    std::string_view label;
    std::vector<std::string> texts;
};

/// The names that the screens show in labels of their own, each of which must fit in every language.
void checkTableTextsFit(const Languages& languages, Problems& problems) {
    const JsonData& tables = *JsonData::instance;
    std::vector<std::string> items, steps;
    for (const MergeItemData& item : tables.mergeItems) items.push_back(item.Name);
    for (const ProgressData& step : tables.progressStory) steps.push_back(step.Name);
    const TableTextsIn shown[]{
        {"UIPopupMergeUnlockItem", "textItemName", items},
        {"UISceneHome", "poolQuestCard/textName", steps},
        {"UISceneFurniture", "viewUpgrade/textName", steps},
    };
    for (const auto& [view, path, texts] : shown) {
        const std::optional<std::string> source = Assets::read(fmt::format("{}{}", view, kTemplateSuffix));
        const auto root = source ? Templates::build(*source) : nullptr;
        const Node* node = root ? root->find(path) : nullptr;
        const Label* label = node ? node->get<Label>() : nullptr;
        if (!label) {
            problems.push_back(fmt::format("{} has no label {} for the tables' texts", view, path));
            continue;
        }
        for (const std::string& text : texts) {
            checkFits(fmt::format("{}/{}", view, path), *label, text, true, languages, problems);
        }
    }
}

/// The tables' names and descriptions that the screens show as written texts.
void checkTableTexts(const Languages& languages, Problems& problems) {
    const JsonData& tables = *JsonData::instance;
    std::vector<std::string> shown;
    shown.reserve(tables.progressStory.size() + tables.mergeItems.size() + tables.rooms.size());
    for (const ProgressData& step : tables.progressStory) shown.push_back(step.Name);
    for (const MergeItemData& item : tables.mergeItems) shown.push_back(item.Name);
    for (const RoomData& room : tables.rooms) shown.push_back(room.KeyName);
    for (const Upgrade& upgrade : tables.upgrades) shown.insert(shown.end(), {upgrade.Title, upgrade.Des});
    for (const QuestData& quest : tables.dailyTaskData) {
        // The target stands where the description has "{0}", and any number reads alike.
        for (std::string text : quest.Des) {
            if (const std::size_t at = text.find("{0}"); at != std::string::npos) text.replace(at, 3, "1");
            shown.push_back(text);
        }
    }
    for (const auto& [language, texts] : languages) {
        for (const std::string& text : shown) {
            if (!texts.find(text)) {
                problems.push_back(fmt::format("the table text \"{}\" has no translation in \"{}\"", text, language));
            }
        }
    }
}

}  // namespace
}  // namespace ringlight

int main() {
    using namespace ringlight;
    Problems problems;
    try {
        const auto bundles = mountBundles();
        const Languages languages = languagesToTranslate();
        for (const auto& bundle : bundles) checkTemplates(*bundle, languages, problems);
        JsonData::load(true);
        checkTableTexts(languages, problems);
        checkTableTextsFit(languages, problems);
        std::ranges::copy(checkTables(), std::back_inserter(problems));
        std::ranges::copy(checkAskedFor(), std::back_inserter(problems));
    } catch (const std::exception& error) {
        problems.push_back(error.what());
    }
    for (const std::string& problem : problems) fmt::print(stderr, "content: {}\n", problem);
    return problems.empty() ? EXIT_SUCCESS : EXIT_FAILURE;
}
