// A list of wanted records, which incoming records tick off one by one.
#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/objects/Component.h"
#include "legacy/actions/ActionMgr.h"
#include "legacy/config/ConfigMatcher.h"

class IConfigRequester {
public:
    virtual ~IConfigRequester() = default;

    /// Whether the record matches a wanted one that is still open.
    virtual bool ConfigMatch(const IConfig* record) const = 0;
    /// Ticks off the first such. False when there is none.
    virtual bool Add(const IConfig* record) = 0;
    virtual bool RequestComplete() const = 0;
    virtual ConfigList GetRequest() const = 0;
    /// For each wanted record, whether it has been ticked off.
    virtual std::vector<bool> GetResult() const = 0;
};

class ConfigRequester : public IConfigRequester {
public:
    /// Throws `ArgumentError` when one record is listed twice. A null record is logged and left out.
    ConfigRequester(std::shared_ptr<const IMatcherConfig> matcher, const ConfigList& wanted);

    bool ConfigMatch(const IConfig* record) const override { return FirstOpenMatch(record).has_value(); }
    /// Each record is tested by itself, so two may pass for the same wanted one.
    bool ConfigMatch(const ConfigList& records) const;
    bool Add(const IConfig* record) override;
    /// Ticks off nothing unless all pass `ConfigMatch`.
    bool Add(const ConfigList& records);
    bool RequestComplete() const override;
    ConfigList GetRequest() const override { return m_LRequest; }
    std::vector<bool> GetResult() const override { return m_LResult; }

private:
    std::optional<std::size_t> FirstOpenMatch(const IConfig* record) const;

    std::shared_ptr<const IMatcherConfig> m_ConfigMatcher;
    ConfigList m_LRequest;
    std::vector<bool> m_LResult;
};

/// The base of components that show a request. Without a requester, its operations throw `MissingReferenceError`.
class ConfigRequestDisplayer : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<ConfigRequestDisplayer>& type);

    void SetRequester(std::shared_ptr<IConfigRequester> requester) { m_CfRequester = std::move(requester); }
    bool Match(const IConfig* record) const { return Requester().ConfigMatch(record); }
    bool IsComplete() const { return Requester().RequestComplete(); }
    ConfigList GetLConf() const { return Requester().GetRequest(); }
    /// Updates the display, whether or not the record was wanted.
    bool Add(const IConfig* record);

    virtual void Display(bool /*shown*/) {}

protected:
    virtual void Init() {}
    virtual void UpdateDisplay() {}

    IConfigRequester& Requester() const;

    ActionMgr m_ActMgr;

private:
    void OnCreated() override;
    void OnUpdate() override { m_ActMgr.Update(); }

    std::shared_ptr<IConfigRequester> m_CfRequester;
};
