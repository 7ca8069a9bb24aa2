/*
 * Keeps each name and its text in one macro list and expands that list twice, first into one
 * constant per entry and then into the array All. The constants and the array therefore cannot
 * drift apart, and an entry is added, removed or reordered in the list alone. Events, parameter
 * names and the two parameter values share the list, so code that walks All meets all three kinds.
 * Every entry but the last must end in a backslash, and a // comment inside the list would swallow
 * the entries after it, because lines are joined before comments are removed.
 */
#pragma once
// The standard event and parameter names of the app-events SDK, with its yes
// and no parameter values. The SDK's dashboards know the events by exactly
// these texts. The client sends "fb_mobile_activate_app" at the end of every
// login, and "fb_mobile_spent_credits" and "fb_mobile_level_achieved" with
// the parameters "fb_content_type", "fb_content_id" and "fb_level"
// (CurrencyStatHelper); the rest are there for reports still to come.

#include <array>
#include <string_view>

namespace ProjectApp::AppEventNames {

// clang-format off
#define QX_APP_EVENT_NAMES(NAME) \
    NAME(ActivatedApp, "fb_mobile_activate_app") \
    NAME(DeactivatedApp, "fb_mobile_deactivate_app") \
    NAME(SessionInterruptions, "fb_mobile_app_interruptions") \
    NAME(TimeBetweenSessions, "fb_mobile_time_between_sessions") \
    NAME(CompletedRegistration, "fb_mobile_complete_registration") \
    NAME(ViewedContent, "fb_mobile_content_view") \
    NAME(Searched, "fb_mobile_search") \
    NAME(Rated, "fb_mobile_rate") \
    NAME(CompletedTutorial, "fb_mobile_tutorial_completion") \
    NAME(PushTokenObtained, "fb_mobile_obtain_push_token") \
    NAME(AddedToCart, "fb_mobile_add_to_cart") \
    NAME(AddedToWishlist, "fb_mobile_add_to_wishlist") \
    NAME(InitiatedCheckout, "fb_mobile_initiated_checkout") \
    NAME(AddedPaymentInfo, "fb_mobile_add_payment_info") \
    NAME(Purchased, "fb_mobile_purchase") \
    NAME(AchievedLevel, "fb_mobile_level_achieved") \
    NAME(UnlockedAchievement, "fb_mobile_achievement_unlocked") \
    NAME(SpentCredits, "fb_mobile_spent_credits") \
    NAME(Contact, "Contact") \
    NAME(CustomizeProduct, "CustomizeProduct") \
    NAME(Donate, "Donate") \
    NAME(FindLocation, "FindLocation") \
    NAME(Schedule, "Schedule") \
    NAME(StartTrial, "StartTrial") \
    NAME(SubmitApplication, "SubmitApplication") \
    NAME(Subscribe, "Subscribe") \
    NAME(AdImpression, "AdImpression") \
    NAME(AdClick, "AdClick") \
    NAME(LiveStreamingStart, "fb_sdk_live_streaming_start") \
    NAME(LiveStreamingStop, "fb_sdk_live_streaming_stop") \
    NAME(LiveStreamingPause, "fb_sdk_live_streaming_pause") \
    NAME(LiveStreamingResume, "fb_sdk_live_streaming_resume") \
    NAME(LiveStreamingError, "fb_sdk_live_streaming_error") \
    NAME(LiveStreamingUpdateStatus, "fb_sdk_live_streaming_update_status") \
    NAME(ProductCatalogUpdate, "fb_mobile_catalog_update") \
    NAME(LiveStreamingPrevStatus, "live_streaming_prev_status") \
    NAME(LiveStreamingStatus, "live_streaming_status") \
    NAME(LiveStreamingErrorParam, "live_streaming_error") \
    NAME(Currency, "fb_currency") \
    NAME(RegistrationMethod, "fb_registration_method") \
    NAME(ContentType, "fb_content_type") \
    NAME(Content, "fb_content") \
    NAME(ContentId, "fb_content_id") \
    NAME(SearchString, "fb_search_string") \
    NAME(Success, "fb_success") \
    NAME(MaxRatingValue, "fb_max_rating_value") \
    NAME(PaymentInfoAvailable, "fb_payment_info_available") \
    NAME(NumItems, "fb_num_items") \
    NAME(Level, "fb_level") \
    NAME(Description, "fb_description") \
    NAME(SourceApplication, "fb_mobile_launch_source") \
    NAME(ValueYes, "1") \
    NAME(ValueNo, "0") \
    NAME(AdType, "ad_type") \
    NAME(OrderId, "fb_order_id") \
    NAME(ValueToSum, "_valueToSum") \
    NAME(ProductCustomLabel0, "fb_product_custom_label_0") \
    NAME(ProductCustomLabel1, "fb_product_custom_label_1") \
    NAME(ProductCustomLabel2, "fb_product_custom_label_2") \
    NAME(ProductCustomLabel3, "fb_product_custom_label_3") \
    NAME(ProductCustomLabel4, "fb_product_custom_label_4") \
    NAME(ProductCategory, "fb_product_category") \
    NAME(ProductAppLinkIosUrl, "fb_product_applink_ios_url") \
    NAME(ProductAppLinkIosAppStoreId, "fb_product_applink_ios_app_store_id") \
    NAME(ProductAppLinkIosAppName, "fb_product_applink_ios_app_name") \
    NAME(ProductAppLinkIphoneUrl, "fb_product_applink_iphone_url") \
    NAME(ProductAppLinkIphoneAppStoreId, "fb_product_applink_iphone_app_store_id") \
    NAME(ProductAppLinkIphoneAppName, "fb_product_applink_iphone_app_name") \
    NAME(ProductAppLinkIpadUrl, "fb_product_applink_ipad_url") \
    NAME(ProductAppLinkIpadAppStoreId, "fb_product_applink_ipad_app_store_id") \
    NAME(ProductAppLinkIpadAppName, "fb_product_applink_ipad_app_name") \
    NAME(ProductAppLinkAndroidUrl, "fb_product_applink_android_url") \
    NAME(ProductAppLinkAndroidPackage, "fb_product_applink_android_package") \
    NAME(ProductAppLinkAndroidAppName, "fb_product_applink_android_app_name") \
    NAME(ProductAppLinkWindowsPhoneUrl, "fb_product_applink_windows_phone_url") \
    NAME(ProductAppLinkWindowsPhoneAppId, "fb_product_applink_windows_phone_app_id") \
    NAME(ProductAppLinkWindowsPhoneAppName, "fb_product_applink_windows_phone_app_name")
// clang-format on

#define QX_APP_EVENT_NAME_(member, text) inline constexpr const char* member = text;
// The entry NAME(Level, "fb_level") becomes inline constexpr const char* Level = "fb_level"; here,
// and std::string_view("fb_level"), in the array below. The semicolon and the comma come from the
// helper macros, so the list itself has no separators. The array's size is deduced from the number
// of entries. Using a member name twice fails to compile, but using a text twice does not and puts
// it into All twice. The constants are plain pointers, so == between two of them compares
// addresses; compare through std::string_view to compare the texts.
QX_APP_EVENT_NAMES(QX_APP_EVENT_NAME_)
#undef QX_APP_EVENT_NAME_

// Every name above, in the order of the list.
#define QX_APP_EVENT_TEXT_(member, text) std::string_view(text),
inline constexpr std::array All{QX_APP_EVENT_NAMES(QX_APP_EVENT_TEXT_)};
#undef QX_APP_EVENT_TEXT_

}  // namespace ProjectApp::AppEventNames
