#include "ui/Types.h"

#include "engine/reflection/TypeRegistry.h"
#include "ui/account/AccountModifier.h"
#include "ui/account/EmailRegistrationFlowStateController.h"
#include "ui/account/EmailRegistrationView.h"
#include "ui/account/ErrorDisplayer.h"
#include "ui/cards/CardPropertyView.h"
#include "ui/cards/CardView.h"
#include "ui/cards/CardViewer.h"
#include "ui/counters/CounterView.h"
#include "ui/counters/InventoryItemCounterView.h"
#include "ui/flow/CompanyValuesFlowStateController.h"
#include "ui/flow/FlowController.h"
#include "ui/flow/HomeButtonView.h"
#include "ui/flow/HyperlinkView.h"
#include "ui/flow/IntroFlowTransition.h"
#include "ui/flow/StateMachine.h"
#include "ui/inventory/CollectableViewer.h"
#include "ui/inventory/InventoryMenuView.h"
#include "ui/inventory/InventorySlotParts.h"
#include "ui/inventory/InventoryViewSystem.h"
#include "ui/inventory/MenuChessPieceView.h"
#include "ui/inventory/OutfitViewer.h"
#include "ui/parents/ParentCorner.h"
#include "ui/parents/ParentalGateController.h"
#include "ui/parents/ParentalGateView.h"
#include "ui/parents/ShownWithService.h"
#include "ui/parents/TabView.h"
#include "ui/profiles/ProfileAvatar.h"
#include "ui/profiles/ProfileCreateFlowStateController.h"
#include "ui/profiles/ProfileManagementMenu.h"
#include "ui/profiles/ProfileMenu.h"
#include "ui/profiles/ProfileSelectionView.h"
#include "ui/profiles/ProfileSwitcher.h"
#include "ui/profiles/ProfileView.h"
#include "ui/profiles/TimedButton.h"
#include "ui/tray/ChessPieceMenuSpawnController.h"
#include "ui/tray/ChessPieceMenuView.h"
#include "ui/tray/ChessPieceMenuViewSystem.h"
#include "ui/tray/ChessPieceView.h"
#include "ui/widgets/GOLoadColorFade.h"
#include "ui/widgets/GridLayoutDynamic.h"
#include "ui/widgets/PointerScalers.h"
#include "ui/widgets/ScreenAnchors.h"
#include "ui/widgets/ScreenScalers.h"
#include "ui/widgets/SpriteMasker.h"
#include "ui/widgets/TimedAutodestroy.h"
#include "ui/widgets/UIColorSkinner.h"
#include "ui/widgets/UIFader.h"
#include "ui/widgets/UIMover.h"
#include "ui/widgets/UISpriteScaler.h"
#include "ui/widgets/UIUnderliner.h"

namespace VEXO::Castellune {

void RegisterUiTypes(engine::TypeRegistry& types)
{
    types.Add<IntroMenu::Flow::State>("State");
    types.Add<IntroMenu::Flow::StateEnd>("StateEnd");
    types.Add<IntroMenu::Flow::StateParentGate>("StateParentGate");
    types.Add<IntroMenu::Flow::StateMachine>("StateMachine");
    types.Add<IntroMenu::Flow::StateHandler>("StateHandler");
    types.Add<IntroMenu::Flow::FlowController>("FlowController");
    types.Add<FlowControllerInjected>("FlowControllerInjected");
    types.Add<CompanyValuesFlowStateController>("CompanyValuesFlowStateController");
    types.Add<IntroFlowTransition>("IntroFlowTransition");
    types.Add<HomeButtonView>("HomeButtonView");
    types.Add<HyperlinkView>("HyperlinkView");
    types.Add<AccountModifier>("AccountModifier");
    types.Add<EmailRegistrationFlowStateController>("EmailRegistrationFlowStateController");
    types.Add<EmailRegistrationView>("EmailRegistrationView");
    types.Add<ErrorDisplayer>("ErrorDisplayer");
    types.Add<ParentalGateView>("ParentalGateView");
    types.Add<ParentalGateController>("ParentalGateController");
    types.Add<ParentCornerManager>("ParentCornerManager");
    types.Add<ParentCornerMenu>("ParentCornerMenu");
    types.Add<ShownWithService>("ShownWithService");
    types.Add<TabView>("TabView");
    types.Add<TabViewManager>("TabViewManager");
    types.Add<ProfileAvatar>("ProfileAvatar");
    types.Add<ProfileCreateFlowStateController>("ProfileCreateFlowStateController");
    types.Add<ProfileManagementMenu>("ProfileManagementMenu");
    types.Add<ProfileMenu>("ProfileMenu");
    types.Add<ProfileSelectionView>("ProfileSelectionView");
    types.Add<ProfileSwitcher>("ProfileSwitcher");
    types.Add<ProfileView>("ProfileView");
    types.Add<TimedButton>("TimedButton");
    types.Add<UIFader>("UIFader");
    types.Add<UIColorSkinner>("UIColorSkinner");
    types.Add<SpriteMasker>("SpriteMasker");
    types.Add<UISpriteScaler>("UISpriteScaler");
    types.Add<UIUnderliner>("UIUnderliner");
    types.Add<GridLayoutDynamic>("GridLayoutDynamic");
    types.Add<Orchard::Demo::PointerOverScaler>("PointerOverScaler");
    types.Add<Orchard::Demo::UIScaler>("UIScaler");
    types.Add<Orchard::Demo::UIMover>("UIMover");
    types.Add<FillScreen>("FillScreen");
    types.Add<ScaleTexture>("ScaleTexture");
    types.Add<StretchImageOnWideScreens>("StretchImageOnWideScreens");
    types.Add<GUIAnchor>("GUIAnchor");
    types.Add<RendererAnchor>("RendererAnchor");
    types.Add<GOLoadBase>("GOLoadBase");
    types.Add<GOLoadColorFade>("GOLoadColorFade");
    types.Add<TimedAutodestroy>("TimedAutodestroy");
    types.Add<CounterView>("CounterView");
    types.Add<InventoryItemCounterView>("InventoryItemCounterView");
    types.Add<ChessPieceView>("ChessPieceView");
    types.Add<ChessPieceMenuView>("ChessPieceMenuView");
    types.Add<ChessPieceMenuViewController>("ChessPieceMenuViewController");
    types.Add<ChessPieceMenuViewSystemInstaller>("ChessPieceMenuViewSystemInstaller");
    types.Add<ChessPieceMenuSpawnController>("ChessPieceMenuSpawnController");
    types.Add<ChessPieceMenuViewSystem>("ChessPieceMenuViewSystem");
    types.Add<InventorySlotCounterView>("InventorySlotCounterView");
    types.Add<InventorySlotSelectorView>("InventorySlotSelectorView");
    types.Add<InventorySlotView>("InventorySlotView");
    types.Add<InventoryLayerView>("InventoryLayerView");
    types.Add<InventoryLayerTabView>("InventoryLayerTabView");
    types.Add<InventoryView>("InventoryView");
    types.Add<InventoryItemTypeViewer>("InventoryItemTypeViewer");
    types.Add<InventoryItemViewer>("InventoryItemViewer");
    types.Add<InventoryMenuView>("InventoryMenuView");
    types.Add<InventoryToggler>("InventoryToggler");
    types.Add<InventoryViewSystem>("InventoryViewSystem");
    types.Add<InventoryViewSystemInstaller>("InventoryViewSystemInstaller");
    types.Add<CollectableViewer>("CollectableViewer");
    types.Add<MenuChessPieceView>("MenuChessPieceView");
    types.Add<OutfitViewer>("OutfitViewer");
    types.Add<CardPropertyView>("CardPropertyView");
    types.Add<CardView>("CardView");
    types.Add<CardLayerView>("CardLayerView");
    types.Add<CardViewer>("CardViewer");
}

}  // namespace VEXO::Castellune
