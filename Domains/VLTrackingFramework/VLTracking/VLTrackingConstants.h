#pragma once
// Names of the analytics variables and pages that every screen builds its impressions with.

#include <string>

inline const std::string kTrackingPath = "/tracking/events/v1";
inline const std::string kTrackingPageName = "pageName";
inline const std::string kTrackingEvents = "events";
inline const std::string kTrackingProductsLabel = "Product";
inline const std::string kTrackingProducts = "&&products";
inline const std::string kTrackingPurchaseID = "purchaseID";
inline const std::string kTrackingQuantitySelected = "Quantity Selected";
inline const std::string kTrackingCurrencyCode = "currency";
inline const std::string kTrackingPrice = "price";
// A variable TRACK_TYPE set to STATE marks an impression as a page view for the tag manager.
inline const std::string kTrackingTrackType = "TRACK_TYPE";
inline const std::string kTrackingTrackState = "STATE";
inline const std::string kTrackingList1 = "&&list1";
inline const std::string kTrackingList2 = "&&list2";
inline const std::string kTrackingList3 = "&&list3";
inline const std::string kTrackingEvent118 = "&&event118";
inline const std::string kTrackingEvent128 = "&&event128";
inline const std::string kTrackingKeywords = "keywords";
inline const std::string kTrackingCampaign = "campaign";
inline const std::string kTrackingGCID = "gcid";
inline const std::string kTrackingWebpageURL = "webpageURL";
inline const std::string kTrackingReferrer = "referrer";

// Numbered variables of the web-analytics scheme.
inline const std::string kTrackingProp1 = "prop1";
inline const std::string kTrackingProp11 = "prop11";
inline const std::string kTrackingProp61 = "prop61";
inline const std::string kTrackingProp62 = "prop62";
inline const std::string kTrackingProp63 = "prop63";
inline const std::string kTrackingProp65 = "prop65";
inline const std::string kTrackingProp70 = "prop70";
inline const std::string kTrackingEVar11 = "eVar11";
inline const std::string kTrackingEVar8 = "eVar8";
inline const std::string kTrackingEVar25 = "eVar25";
inline const std::string kTrackingEVar27 = "eVar27";
inline const std::string kTrackingEVar32 = "eVar32";
inline const std::string kTrackingEVar33 = "eVar33";
inline const std::string kTrackingEVar76 = "eVar76";
inline const std::string kTrackingEVar104 = "eVar104";
inline const std::string kTrackingEVar112 = "eVar112";
inline const std::string kTrackingEVar40 = "eVar40";
inline const std::string kTrackingEVar68 = "eVar68";
inline const std::string kTrackingEVar72 = "eVar72";
inline const std::string kTrackingEVar74 = "eVar74";
inline const std::string kTrackingEVar75 = "eVar75";
inline const std::string kTrackingEVar94 = "eVar94";
inline const std::string kTrackingEVar97 = "eVar97";
inline const std::string kTrackingEVar98 = "eVar98";
inline const std::string kTrackingEVar99 = "eVar99";
inline const std::string kTrackingEVar111 = "eVar111";
inline const std::string kTrackingEVar145 = "eVar145";

// Page names of the web-analytics pages.
inline const std::string knorvoWAT_viewMap = "View Map";
inline const std::string knorvoWAT_viewInteractiveMap = "View Interactive Map";
inline const std::string knorvoWAT_businessDetails = "Business Details";
inline const std::string knorvoWAT_venueDetails = "Venue Details";
inline const std::string knorvoWAT_localInfo = "Local Info";
inline const std::string knorvoWAT_myAccount_Landing = "My Account: Home";
inline const std::string knorvoWAT_myAccount_UpcomingEvents = "My Account: Current Orders";
inline const std::string knorvoWAT_myAccount_PastEvents = "My Account: Past Orders";
inline const std::string knorvoWAT_myAccount_ActiveListings = "My Account: Active Listings";
inline const std::string knorvoWAT_myAccount_PendingListings = "My Account: Pending Listings";
inline const std::string knorvoWAT_myAccount_DeactivatedListings = "My Account: Deactivated Listings";
inline const std::string knorvoWAT_myAccount_DeletedListings = "My Account: Deleted Listings";
inline const std::string knorvoWAT_myAccount_ExpiredListings = "My Account: Expired Listings";
inline const std::string knorvoWAT_myAccount_ListingDetails = "My Account: Active Listings: Listing Detail";
inline const std::string knorvoWAT_myAccount_EditPrice = "My Account: Edit Price";
inline const std::string knorvoWAT_myAccount_EditTicketInHand = "My Account: Edit Ticket In Hand";
inline const std::string knorvoWAT_myAccount_BulkEdit = "My Account: BulkEdit";
inline const std::string knorvoWAT_myAccount_BulkEditPrice = "My Account: Bulk Edit Price";
inline const std::string knorvoWAT_myAccount_ConfirmListings = "My Account: Confirm Listings";
inline const std::string knorvoWAT_myAccount_ConfirmDetail = "My Account: Confirm Detail";
inline const std::string knorvoWAT_myAccount_TicketDownload = "My Account: See Tickets";
inline const std::string knorvoWAT_nativeReg_privacyPolicy = "Native Register Privacy Policy";
inline const std::string knorvoWAT_nativeReg_userAgreement = "Native Register User Agreement";

// Variables of the event page's page view and clicks.
inline const std::string kTrackingProp2 = "prop2";
inline const std::string kTrackingProp3 = "prop3";
inline const std::string kTrackingProp4 = "prop4";
inline const std::string kTrackingEVar36 = "eVar36";
inline const std::string kTrackingEVar49 = "eVar49";
inline const std::string kTrackingEVar58 = "eVar58";
inline const std::string kTrackingEVar141 = "eVar141";
inline const std::string kTrackingEVar142 = "eVar142";
inline const std::string kTrackingEVar147 = "eVar147";
inline const std::string kTrackingEVar179 = "eVar179";
