#pragma once
// The Language keys the game knows by name: each field holds one text key
// (the English source text) and is named after it, with every character other
// than an ASCII letter, digit or underscore written as "_". A key reaches the
// player translated only when the Language table has a row for it; All lists
// every key so the built-in table can be checked against them.

#include <array>

namespace ProjectApp {

struct LanguageVOSKey {
    static constexpr const char* No_Enough_Diamonds_ = "No Enough Diamonds!";
    static constexpr const char* No_Enough_Moneys_ = "No Enough Moneys!";
    static constexpr const char* NOT_ENOUGH_DIAMONDS = "NOT ENOUGH DIAMONDS";
    static constexpr const char* DAY = "DAY";
    static constexpr const char* COLLECT = "COLLECT";
    static constexpr const char* TIPS = "TIPS";
    static constexpr const char* YES = "YES";
    static constexpr const char* NO = "NO";
    static constexpr const char* OK = "OK";
    static constexpr const char* CANCEL = "CANCEL";
    static constexpr const char* DOUBLE_COLLECT = "DOUBLE COLLECT";
    static constexpr const char* NO__THANKS_ = "NO, THANKS!";
    static constexpr const char* GET = "GET";
    static constexpr const char* RESTART = "RESTART";
    static constexpr const char* Are_you_sure_to_start_over_again_ = "Are you sure to start over again?";
    static constexpr const char* Exit_to_lobby = "Exit to lobby";
    static constexpr const char* Are_you_really_want_to_leave_ = "Are you really want to leave?";
    static constexpr const char* Do_you_want_to_continue_ = "Do you want to continue?";
    static constexpr const char* Bind_account = "Bind account";
    static constexpr const char*
        Watch__color__FF0000__0___color__video_ads_then_active_this_order_immediately_ =
            "Watch [color=#FF0000]{0}[/color] video ads then active this order immediately.";
    static constexpr const char* remaining_time___0_ = "remaining time: {0}";
    static constexpr const char* Not_enough_videos_ = "Not enough videos!";
    static constexpr const char* We_ll_have_to_wait_some_time_ = "We'll have to wait some time!";
    static constexpr const char*
        _color__FF0000__Missing_phone_information_means_you_would_giving_up_all_the_cards_rewards_in_this_special_event__are_you_sure____color_ =
            "[color=#FF0000] Missing phone information means you would giving up all the cards rewards in "
            "this special event, are you sure? [/color]";
    static constexpr const char* Level = "Level";
    static constexpr const char* Target = "Target";
    static constexpr const char* Choose_a_block_to_destroy = "Choose a block to destroy";
    static constexpr const char* Choose_a_block_to_change_color = "Choose a block to change color";
    static constexpr const char* Transposition_all_the_exist_blocks = "Transposition all the exist blocks";
    static constexpr const char* Randomly_destroy_5_blocks = "Randomly destroy 5 blocks";
    static constexpr const char* combos = "combos";
    static constexpr const char* Use = "Use";
    static constexpr const char* Try_Again_ = "Try Again!";
    static constexpr const char* You_Can_get = "You Can get";
    static constexpr const char* Processing = "Processing";
    static constexpr const char* Pending = "Pending";
    static constexpr const char* Sending = "Sending";
    static constexpr const char* Failure = "Failure";
    static constexpr const char* The_order_failed_because_of_some_reasons_ =
        "The order failed because of some reasons.";
    static constexpr const char*
        Your_Money_has_transferred_to_your_Dana_Account_Please_Check_In_your_Dana_Account_to_get_them_ =
            "Your Money has transferred to your Dana Account.Please Check In your Dana Account to get them.";
    static constexpr const char* Mission_completed__Please_wait_for_the_countdown_ =
        "Mission completed! Please wait for the countdown.";
    static constexpr const char* You_Must_Watch_More__color__FFFC00__0___color__Videos_To_Activate_order =
        "You Must Watch More [color=#FFFC00]{0}[/color] Videos To Activate order";
    static constexpr const char* Not_watching_enough_videos_ = "Not watching enough videos!";
    static constexpr const char* USE = "USE";
    static constexpr const char* SUCCESS = "SUCCESS";
    static constexpr const char*
        Congratulations__You_have_successfully_redeemed__The_gift_card_will_reach_your_account_in_3_7_Days_ =
            "Congratulations! You have successfully redeemed! The gift card will reach your account in 3~7 "
            "Days!";
    static constexpr const char* BIG_SUPRISE = "BIG SUPRISE";
    static constexpr const char* Open_4_boxes_to_claim__color__F1900A__0___color__for_free_ =
        "Open 4 boxes to claim [color=#F1900A]{0}[/color] for free!";
    static constexpr const char* You_also_need_to_collect__0__treasure_chests =
        "You also need to collect {0} treasure chests";
    static constexpr const char* Reach_Level = "Reach Level";
    static constexpr const char* TODAY = "TODAY";
    static constexpr const char* TOMORROW = "TOMORROW";
    static constexpr const char* Choose_a_block_to_pop___ = "Choose a block to pop...";
    static constexpr const char* Choose_a_color_you_want___ = "Choose a color you want...";
    static constexpr const char* Destroy_5_blocks___ = "Destroy 5 blocks...";
    static constexpr const char* Hammer = "Hammer";
    static constexpr const char* Brush = "Brush";
    static constexpr const char* Meteor = "Meteor";
    static constexpr const char* Condition_not_met_ = "Condition not met!";
    static constexpr const char* IPhone_out_of_stock_ = "IPhone out of stock!";
    static constexpr const char* Failed___ = "Failed...";
    static constexpr const char* Get__0__coins_by_invitation = "Get {0} coins by invitation";
    static constexpr const char* For_failure = "For failure";
    static constexpr const char* Interstitial_fail_to_load = "Interstitial fail to load";
    static constexpr const char* No_more_times_Today_ = "No more times Today!";
    static constexpr const char* Not_enough_money_to_cash_out_ = "Not enough money to cash out!";
    static constexpr const char* Please_come_tomorrow_ = "Please come tomorrow!";
    static constexpr const char* The_number_is_not_enough_ = "The number is not enough!";
    static constexpr const char* Video_is_loading__Please_try_again_ = "Video is loading, Please try again.";
    static constexpr const char* Redeem = "Redeem";
    static constexpr const char* Shop = "Shop";
    static constexpr const char* Watch_video_loading__Please_try_again_ =
        "Watch video loading, Please try again.";
    static constexpr const char* Cancel = "Cancel";
    static constexpr const char* COIN_x3 = "COIN x3";
    static constexpr const char* Watch_a_videl_will_reduce_the_review_time_by__0__minutes_ =
        "Watch a videl will reduce the review time by {0} minutes.";
    static constexpr const char* Verify = "Verify";
    static constexpr const char* Big_Suprise = "Big Suprise";
    static constexpr const char* Remaining_today___color__FF0000__0___color_ =
        "Remaining today: [color=#FF0000]{0}[/color]";
    static constexpr const char* Not_enough_active_days_ = "Not enough active days.";
    static constexpr const char* be_out_of_stock_ = "be out of stock.";
    static constexpr const char* Amount_is_less_than_ = "Amount is less than.";
    static constexpr const char* Network_error__request_failed_ = "Network error, request failed.";
    static constexpr const char* Redeem_is_ready__Please_click_below_ =
        "Redeem is ready! Please click below.";
    static constexpr const char* Collect_more__color__F1900A__0___color__to_redeem_gift_card_ =
        "Collect more [color=#F1900A]{0}[/color] to redeem gift card.";
    static constexpr const char* Give_Up = "Give Up";
    static constexpr const char* All_the__color__FF0000_Money__color__you_get_in_the_next__0__hours =
        "All the [color=#FF0000]Money[/color] you get in the next {0} hours";
    static constexpr const char*
        or_collect__color__FF0000_1000__color__will_be_transferred_to_your__color__FF0000_phone__color__account_after_expiration__Take_the_chance_ =
            "or collect [color=#FF0000]1000[/color] will be transferred to your [color=#FF0000]phone[/color] "
            "account after expiration. Take the chance!";
    static constexpr const char* No_Enough_Money_ = "No Enough Money!";
    static constexpr const char* You_must_watch_more__color__FF0000__0___color__videos_to_activate_order =
        "You must watch more [color=#FF0000]{0}[/color] videos to activate order";
    static constexpr const char* You_can_get_Reward_in__0__days_ = "You can get Reward in {0} days.";
    static constexpr const char* LEVEL = "LEVEL";
    static constexpr const char* times = "times";
    static constexpr const char* GIVE_UP = "GIVE UP";
    static constexpr const char* Claim = "Claim";
    static constexpr const char* In_Review = "In Review";
    static constexpr const char* Pharsa__the_wing_of_revenge_ = "Pharsa, the wing of revenge.";
    static constexpr const char* Moonlight_Archers = "Moonlight Archers";
    static constexpr const char* Strong_Fighter_ = "Strong Fighter.";
    static constexpr const char* lncredible_assassin_ = "lncredible assassin.";
    static constexpr const char* Tough_Fighter_Girl_ = "Tough Fighter Girl.";
    static constexpr const char* The_Monkey_King_is_Here_ = "The Monkey King is Here!";
    static constexpr const char* Maxim_is_a_competitive_speed_eater_ = "Maxim is a competitive speed eater.";
    static constexpr const char* Xayne_is_a_free_spirited_extreme_athlete_ =
        "Xayne is a free spirited extreme athlete.";
    static constexpr const char* Moco_is_an_out_standing_hacker_ = "Moco is an out standing hacker.";
    static constexpr const char* Hayato_is_a_legendary_Samural_ = "Hayato is a legendary Samural.";
    static constexpr const char* Skylas_Skland_delivery_girl_ = "Skylas,Skland delivery girl.";
    static constexpr const char* Jaibreak_ = "Jaibreak.";
    static constexpr const char* Aven__Silver_Soldier_ = "Aven, Silver Soldier.";
    static constexpr const char* The_ruler_of_evil_times_ = "The ruler of evil times.";
    static constexpr const char* Party_SWAT_Team_ = "Party SWAT Team.";
    static constexpr const char* Watch_a_video_will_reduce_the_review_time_by__0__minutes_ =
        "Watch a video will reduce the review time by {0} minutes.";
    static constexpr const char* Please_give_us_feedback_ = "Please give us feedback.";
    static constexpr const char* Thank_for_your_feedback_ = "Thank for your feedback.";
    static constexpr const char* Collect = "Collect";
    static constexpr const char* CLAIM = "CLAIM";
    static constexpr const char* The_current_level_is_not_enough = "The current level is not enough";

    static constexpr std::array<const char*, 116> All = {
        No_Enough_Diamonds_,
        No_Enough_Moneys_,
        NOT_ENOUGH_DIAMONDS,
        DAY,
        COLLECT,
        TIPS,
        YES,
        NO,
        OK,
        CANCEL,
        DOUBLE_COLLECT,
        NO__THANKS_,
        GET,
        RESTART,
        Are_you_sure_to_start_over_again_,
        Exit_to_lobby,
        Are_you_really_want_to_leave_,
        Do_you_want_to_continue_,
        Bind_account,
        Watch__color__FF0000__0___color__video_ads_then_active_this_order_immediately_,
        remaining_time___0_,
        Not_enough_videos_,
        We_ll_have_to_wait_some_time_,
        _color__FF0000__Missing_phone_information_means_you_would_giving_up_all_the_cards_rewards_in_this_special_event__are_you_sure____color_,
        Level,
        Target,
        Choose_a_block_to_destroy,
        Choose_a_block_to_change_color,
        Transposition_all_the_exist_blocks,
        Randomly_destroy_5_blocks,
        combos,
        Use,
        Try_Again_,
        You_Can_get,
        Processing,
        Pending,
        Sending,
        Failure,
        The_order_failed_because_of_some_reasons_,
        Your_Money_has_transferred_to_your_Dana_Account_Please_Check_In_your_Dana_Account_to_get_them_,
        Mission_completed__Please_wait_for_the_countdown_,
        You_Must_Watch_More__color__FFFC00__0___color__Videos_To_Activate_order,
        Not_watching_enough_videos_,
        USE,
        SUCCESS,
        Congratulations__You_have_successfully_redeemed__The_gift_card_will_reach_your_account_in_3_7_Days_,
        BIG_SUPRISE,
        Open_4_boxes_to_claim__color__F1900A__0___color__for_free_,
        You_also_need_to_collect__0__treasure_chests,
        Reach_Level,
        TODAY,
        TOMORROW,
        Choose_a_block_to_pop___,
        Choose_a_color_you_want___,
        Destroy_5_blocks___,
        Hammer,
        Brush,
        Meteor,
        Condition_not_met_,
        IPhone_out_of_stock_,
        Failed___,
        Get__0__coins_by_invitation,
        For_failure,
        Interstitial_fail_to_load,
        No_more_times_Today_,
        Not_enough_money_to_cash_out_,
        Please_come_tomorrow_,
        The_number_is_not_enough_,
        Video_is_loading__Please_try_again_,
        Redeem,
        Shop,
        Watch_video_loading__Please_try_again_,
        Cancel,
        COIN_x3,
        Watch_a_videl_will_reduce_the_review_time_by__0__minutes_,
        Verify,
        Big_Suprise,
        Remaining_today___color__FF0000__0___color_,
        Not_enough_active_days_,
        be_out_of_stock_,
        Amount_is_less_than_,
        Network_error__request_failed_,
        Redeem_is_ready__Please_click_below_,
        Collect_more__color__F1900A__0___color__to_redeem_gift_card_,
        Give_Up,
        All_the__color__FF0000_Money__color__you_get_in_the_next__0__hours,
        or_collect__color__FF0000_1000__color__will_be_transferred_to_your__color__FF0000_phone__color__account_after_expiration__Take_the_chance_,
        No_Enough_Money_,
        You_must_watch_more__color__FF0000__0___color__videos_to_activate_order,
        You_can_get_Reward_in__0__days_,
        LEVEL,
        times,
        GIVE_UP,
        Claim,
        In_Review,
        Pharsa__the_wing_of_revenge_,
        Moonlight_Archers,
        Strong_Fighter_,
        lncredible_assassin_,
        Tough_Fighter_Girl_,
        The_Monkey_King_is_Here_,
        Maxim_is_a_competitive_speed_eater_,
        Xayne_is_a_free_spirited_extreme_athlete_,
        Moco_is_an_out_standing_hacker_,
        Hayato_is_a_legendary_Samural_,
        Skylas_Skland_delivery_girl_,
        Jaibreak_,
        Aven__Silver_Soldier_,
        The_ruler_of_evil_times_,
        Party_SWAT_Team_,
        Watch_a_video_will_reduce_the_review_time_by__0__minutes_,
        Please_give_us_feedback_,
        Thank_for_your_feedback_,
        Collect,
        CLAIM,
        The_current_level_is_not_enough,
    };
};

}  // namespace ProjectApp
