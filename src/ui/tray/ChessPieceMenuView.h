// The tray of the chess pieces that the child owns. What a touch on it does is up to its controllers.
#pragma once

#include <string_view>
#include <vector>

#include "core/injection/ServiceInstaller.h"
#include "shell/views/View.h"
#include "ui/tray/ChessPieceView.h"

namespace VEXO::Castellune {

/// Positions are in the world. A drag begins when it leaves the entry.
class IChessPieceMenuViewController {
public:
    virtual ~IChessPieceMenuViewController() = default;

    virtual void OnPointerDown(ChessPieceView& entry, Vec3 position) = 0;
    virtual void OnBeginDrag(ChessPieceView& entry, Vec3 position) = 0;
    virtual void OnEndDrag(ChessPieceView& entry, Vec3 position) = 0;
    virtual void OnDrag(ChessPieceView& entry, Vec3 position) = 0;
};

class ChessPieceMenuView final : public View {
public:
    static void Describe(TypeBuilder<ChessPieceMenuView>& type);

    /// Null for an unknown id.
    ChessPieceView* GetChessPieceView(std::string_view id) const;
    bool IsOnlyVisible(const ChessPieceView& entry) const;
    /// Grows or shrinks the entries of the pieces owned, without changing their state.
    Routine ShowActivePieces(bool show);

    /// A controller is held once, and must be removed before it goes.
    void AddController(IChessPieceMenuViewController& controller);
    void RemoveController(IChessPieceMenuViewController& controller);
    void RemoveAllControllers() { controllers.clear(); }

private:
    using Handler = void (IChessPieceMenuViewController::*)(ChessPieceView&, Vec3);

    void OnCreated() override;

    void Relay(ChessPieceView::Gesture& gesture, Handler handler);

    std::vector<Handle<ChessPieceView>> chessPieceViews;
    std::vector<IChessPieceMenuViewController*> controllers;
};

/// The base of the controllers that are components.
class ChessPieceMenuViewController : public Component, public IChessPieceMenuViewController {
public:
    static void Describe(TypeBuilder<ChessPieceMenuViewController>& type);

    void OnPointerDown(ChessPieceView& /*entry*/, Vec3 /*position*/) override {}
    void OnBeginDrag(ChessPieceView& /*entry*/, Vec3 /*position*/) override {}
    void OnEndDrag(ChessPieceView& /*entry*/, Vec3 /*position*/) override {}
    void OnDrag(ChessPieceView& /*entry*/, Vec3 /*position*/) override {}
};

class ChessPieceMenuViewSystemInstaller final : public ServiceInstaller<ChessPieceMenuView> {
public:
    static void Describe(TypeBuilder<ChessPieceMenuViewSystemInstaller>& type);
};

}  // namespace VEXO::Castellune
