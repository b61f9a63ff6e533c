#include "legacy/config/ConfigRequester.h"

#include <algorithm>

#include "engine/base/Log.h"
#include "engine/reflection/TypeBuilder.h"

using namespace engine;

ConfigRequester::ConfigRequester(std::shared_ptr<const IMatcherConfig> matcher, const ConfigList& wanted)
    : m_ConfigMatcher(std::move(matcher))
{
    for (const auto& record : wanted) {
        if (!record) {
            Log::Warning("A null record is left out of a request");
        } else if (std::ranges::find(m_LRequest, record) != m_LRequest.end()) {
            throw ArgumentError("The record '" + record->Name() + "' is requested twice");
        } else {
            m_LRequest.push_back(record);
        }
    }
    m_LResult.resize(m_LRequest.size());
}

bool ConfigRequester::ConfigMatch(const ConfigList& records) const
{
    return std::ranges::all_of(records, [this](const auto& record) { return ConfigMatch(record.get()); });
}

bool ConfigRequester::Add(const IConfig* record)
{
    const auto index = FirstOpenMatch(record);
    if (index) {
        m_LResult[*index] = true;
    }
    return index.has_value();
}

bool ConfigRequester::Add(const ConfigList& records)
{
    if (!ConfigMatch(records)) {
        return false;
    }
    for (const auto& record : records) {
        Add(record.get());
    }
    return true;
}

bool ConfigRequester::RequestComplete() const
{
    return std::find(m_LResult.begin(), m_LResult.end(), false) == m_LResult.end();
}

std::optional<std::size_t> ConfigRequester::FirstOpenMatch(const IConfig* record) const
{
    for (std::size_t index = 0; index < m_LRequest.size(); ++index) {
        if (!m_LResult[index] && m_ConfigMatcher->Match(record, m_LRequest[index].get())) {
            return index;
        }
    }
    return std::nullopt;
}

void ConfigRequestDisplayer::Describe(TypeBuilder<ConfigRequestDisplayer>& type)
{
    type.Base<Component>();
}

bool ConfigRequestDisplayer::Add(const IConfig* record)
{
    const bool wasWanted = Requester().Add(record);
    UpdateDisplay();
    return wasWanted;
}

IConfigRequester& ConfigRequestDisplayer::Requester() const
{
    if (!m_CfRequester) {
        throw MissingReferenceError("no requester found in " + object().Path());
    }
    return *m_CfRequester;
}

void ConfigRequestDisplayer::OnCreated()
{
    m_ActMgr.Start();
    Init();
}
