/*
 * Picks a font name from the component's flags or the player's language, and loads that font into
 * the Text on the same node. A language change only marks the font as stale; the swap waits for
 * the next OnEnable.
 */
#include "framework/language/auto_set_font.h"

#include "engine/text/font.h"
#include "engine/text/text.h"
#include "engine/world/fields.h"
#include "framework/assets/asset_mgr.h"
#include "framework/language/language_mgr.h"
#include "framework/language/languages.h"
#include "framework/startup/globe_function.h"

namespace framework {

void AutoSetFont::Bind(Fields& fields) {
    BIND(UseCN, UseDefault, UseFontByCountry);
}

void AutoSetFont::OnStart() {
    GlobeFunction::Instance().OnLanguageChange.Add(this, [this] { m_isChangeFont = true; });
    SetFont();
}

void AutoSetFont::OnEnable() {
    if (std::exchange(m_isChangeFont, false)) SetFont();
}

// The flags are tried in order: UseFontByCountry beats UseCN, which beats UseDefault.
std::string_view AutoSetFont::WantedFont() const {
    if (UseFontByCountry) {
        // The list's first child is the hidden row that the others are copied from.
        const int row = node->Parent()->SiblingIndex() - 1;
        // Sibling 0 gives row -1 and so the built-in font; sibling 12 gives row 11, Hindi.
        return row >= 0 && row < std::ssize(kLanguages) ? kLanguages[row].font : kBuiltInFont;
    }
    if (UseCN) return LanguageOf(DeviceLanguage::Chinese).font;
    if (UseDefault) return kBuiltInFont;
    const DeviceLanguage code = LanguageMgr::GetPlayerLauguage();
    // Hindi's own font is for its row in the list; elsewhere a Hindi player gets the built-in one.
    return code == DeviceLanguage::Hindi ? kBuiltInFont : LanguageOf(code).font;
}

void AutoSetFont::SetFont() {
    if (!m_text) m_text = node->Get<Text>();
    if (!m_text) return LogError("缺少Text组件，AuotFont失效！");
    const std::string_view name = WantedFont();
    // Saves loading a font that the text already has.
    if (m_text->GetFont() && m_text->GetFont()->name == name) return;
    if (auto font = AssetMgr::Instance().LoadAsset<Font>(name, name)) m_text->SetFont(std::move(font));
}

}  // namespace framework
