#pragma once
// The local leaderboard, shown where a host has no leaderboard screen of its own (the
// desktop): the human and the twenty named opponents from their stored profiles, on two
// tabs, ranked by chips and by level (Leaderboard states the tie rules), with a band
// behind the human's row. Both tabs are built once, when the dialog is built; the tab
// buttons, Left and Right (the first and the second tab) and Tab (the other one) switch
// between them. The back key (Escape) and the cross close it with code 0.
//
// Shown only when alone on its parent, like the other dialogs that open over the menu's
// buttons. Keys reach it only while it is on screen and its controls are live (no dialog
// over it).
//
// Main thread only.

#include <array>
#include <vector>

#include "dialogs/BaseDialog.h"
#include "profile/Leaderboard.h"
#include "stage/input/KeyDispatcher.h"

namespace poker {

class DialogLeaderboard : public BaseDialog, public stage::KeyHandler {
public:
    // The labels of one row, children of its tab's page.
    struct RowLabels {
        stage::BitmapLabel* rank = nullptr;
        stage::BitmapLabel* name = nullptr;
        stage::BitmapLabel* value = nullptr;
    };

    // Null when the build fails.
    static DialogLeaderboard* create(stage::Layer* parent);

    bool initWithParent(stage::Layer* parent);

    // Shows the tab of that order.
    void showTab(LeaderboardOrder order);
    LeaderboardOrder getTab() const { return tab_; }

    // The cross, then the tabs.
    void onButtonClicked(stage::Node* sender, stage::ControlEvent event) override;
    bool onKeyPressed(stage::Key key) override;

    void onEnter() override;
    void onExit() override;

    // --- For tests and tools ------------------------------------------------------------
    stage::ControlButton* getTabButton(LeaderboardOrder order) const { return tabs_[index(order)].button; }
    stage::Node* getPage(LeaderboardOrder order) const { return tabs_[index(order)].page; }
    const std::vector<LeaderboardRow>& getRows(LeaderboardOrder order) const { return tabs_[index(order)].rows; }
    const std::vector<RowLabels>& getRowLabels(LeaderboardOrder order) const { return tabs_[index(order)].labels; }
    // The band behind the human's row on that tab; null when the human has no row.
    stage::Node* getHumanBand(LeaderboardOrder order) const { return tabs_[index(order)].band; }

protected:
    DialogLeaderboard() = default;

private:
    struct Tab {
        stage::ControlButton* button = nullptr;  // children of the background
        stage::Node* page = nullptr;
        stage::Node* band = nullptr;  // child of the page
        std::vector<LeaderboardRow> rows;
        std::vector<RowLabels> labels;
    };
    static int index(LeaderboardOrder order) { return order == LeaderboardOrder::Chips ? 0 : 1; }

    bool buildTab(LeaderboardOrder order, const std::vector<PlayerInfo>& profiles);
    void addHeaders(Tab& tab, LeaderboardOrder order);
    void addRow(Tab& tab, LeaderboardOrder order, const LeaderboardRow& row, int position);
    bool takesKeys() const;

    std::array<Tab, 2> tabs_;
    LeaderboardOrder tab_ = LeaderboardOrder::Chips;
};

}  // namespace poker
