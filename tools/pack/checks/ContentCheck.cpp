/*
 * Tries packed assets by running the game's own loaders and scene builder on them, and turns what
 * fails into faults with a place in the written content. Clips and graphs are read first, then
 * each template is built and handed to the scene rules. Two rules span several templates: they
 * gather facts while the templates pass and are judged after the last one. Assets from outside the
 * root are skipped, though they can still be used by those inside.
 */
#include "pack/checks/ContentCheck.h"
#include "pack/checks/DuelSceneRules.h"
#include "pack/checks/MatchSceneRules.h"

#include "engine/animation/AnimationLibrary.h"
#include "engine/animation/Animator.h"
#include "engine/assets/Assets.h"
#include "engine/base/App.h"
#include "engine/base/Format.h"
#include "engine/scene/Template.h"
#include "pack/checks/TutorialSceneRules.h"
#include "pack/steps/Steps.h"

#include <sstream>

namespace quorin {

ContentCheck::ContentCheck(std::filesystem::path root, Faults& faults)
    : m_Root(std::move(root)),
      m_Faults(faults),
      m_Assets(App::Get<Assets>()),
      m_Sources(SourceMap::Parse(m_Assets.ReadResource(SourceMap::kResource).value_or(""))) {
    // The ids stand one after another with a NUL between them. If the resource is missing the set
    // stays empty, and ExpectAsset then reports each text it is asked about.
    std::istringstream ids(m_Assets.ReadResource(kTextIdsResource).value_or(""));
    for (std::string id; std::getline(ids, id, '\0');)
        m_TextIds.insert(id);
}

void ContentCheck::Run() {
    AnimationLibrary& library = App::Get<AnimationLibrary>();
    for (const std::string& name : m_Assets.GetNames(AssetKind::Clip))
        CheckAnimation(*m_Assets.FindClip(name), [&] { library.GetClip(name); });
    for (const std::string& name : m_Assets.GetNames(AssetKind::Graph))
        CheckAnimation(*m_Assets.FindGraph(name), [&] { library.GetGraph(name); });
    // Templates come after clips and graphs because CheckAnimators relies on their faults being
    // known by then.
    for (const std::string& name : m_Assets.GetNames(AssetKind::Template))
        if (const Template& checked = m_Assets.GetTemplate(name); IsUnderRoot(checked.GetData()))
            CheckTemplate(checked);
    // These need facts from several templates, whose order is not fixed, so they can only run
    // after the loop.
    m_StreetOverHud.Compare();
    m_CameraOnHall.Compare();
}

bool ContentCheck::IsUnderRoot(const Value& asset) const {
    // Joining with an empty path adds a trailing separator, so the root "content" does not also
    // match "content-old/a". The comparison is textual: both paths have to be spelled the same
    // way.
    return m_Sources.Locate(asset.origin).file.native().starts_with((m_Root / "").native());
}

// Reading is the whole test. A DataError is reported and ends only this asset's check, so one run
// shows the faults of many assets; other exceptions pass through.
void ContentCheck::CheckAnimation(const Value& asset, const std::function<void()>& read) {
    try {
        if (IsUnderRoot(asset))
            read();
    } catch (const DataError& error) {
        m_Faults.Report(m_Sources.Locate(error.origin, m_Sources.Locate(asset.origin)), error.what());
    }
}

// Any fault found so far skips this, also one from an earlier template, so missing targets may
// only show up once the other faults are mended.
void ContentCheck::CheckAnimators(const Node& root, const SourcePlace& place) {
    // A faulty graph has been reported already, and would fail again in every template that plays it.
    if (!m_Faults.IsEmpty())
        return;
    for (const Ref<Animator>& animator : root.GetAllInChildren<Animator>(Search::All))
        for (const std::string& target : animator->ListMissingTargets())
            m_Faults.Report(place, Format("the animator of {} finds nothing to animate for {}",
                                          animator->GetNode().GetPath(), target));
}

void ContentCheck::CheckTemplate(const Template& checked) {
    const SourcePlace place = m_Sources.Locate(checked.GetData().origin);
    m_Faults.Guard(place, [&] {
        const auto expectAsset = [this](AssetKind kind, const Value& name) { ExpectAsset(kind, name); };
        // Holds `place` by value because the two gathering rules keep this function and call it
        // after CheckTemplate has returned.
        const auto report = [this, place](const std::string& breach) { m_Faults.Report(place, breach); };
        const auto checkBuilt = [&](Node& root) {
            // Goes before the scene rules, whose reports on this same template would otherwise
            // make it skip.
            CheckAnimators(root, place);
            CheckTutorialScene(root, report);
            CheckMatchScene(root, report);
            CheckDuelScene(root, report);
            m_StreetOverHud.Look(root, report);
            m_CameraOnHall.Look(root, report);
        };
        for (const DataError& error : checked.Check(expectAsset, checkBuilt)) {
            // A sound base can be broken by what extends it, so the reader needs both places.
            const SourcePlace at = m_Sources.Locate(error.origin, place);
            const std::string within =
                at.file == place.file ? "" : Format(" (in {}, {})", checked.GetName(), place.ToString());
            m_Faults.Report(at, error.what() + within);
        }
    });
}

void ContentCheck::ExpectAsset(AssetKind kind, const Value& name) {
    const std::string text = name.ToText();
    // Texts are looked up in the id list, the other kinds in the assets themselves.
    if (kind == AssetKind::Text ? !m_TextIds.contains(text) : !m_Assets.Has(kind, text))
        m_Faults.Report(m_Sources.Locate(name.origin), Format("there is no {} named \"{}\"", kind, text));
}

} // namespace quorin
