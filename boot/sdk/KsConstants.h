/*
 * Names the integers that the game and the platform plugin exchange. The enums are scoped, so a
 * value needs a cast to int before it goes into a call such as KsSDK::Login.
 */
#pragma once

namespace Vesk::Platform {

// The platform SDK's vocabulary. The numbers are the plugin's: they cross the bridge as they are.
class KsConstants {
public:
    // KsSDK::ServiceModeNumber returns these same numbers: 0 for "beta", 1 for "real" and -1 for
    // other text.
    enum class EServiceMode : int { EServiceModeAlpha = -1, EServiceModeBeta = 0, EServiceModeReal = 1 };
    // There is no 2, so the values are not a running index.
    enum class EScreenOrientation : int {
        EScreenOrientationAll = 0,
        EScreenOrientationPortrait = 1,
        EScreenOrientationLandScape = 3,
    };
    // The values are sparse, from -1 to 10000, so they suit neither an array index nor a counting
    // loop.
    enum class EPlatformType : int {
        EPlatformTypeNone = -1,
        EPlatformTypeFacebook = 0,
        EPlatformTypeGooglePlus = 1,
        EPlatformTypeApple = 2,
        EPlatformTypeGuest = 1000,
        EPlatformTypeGooglePlay = 1001,
        EPlatformTypeGameCenter = 1002,
        EPlatformTypeAuto = 10000,
    };
    enum class EResponseType : int { EResponseTypeOK = 0, EResponseTypeError = 1 };
    // Sent to the failed-login and response-code callbacks as decimal text.
    enum class EResponseCode : int {
        // Only 0 means OK. The other codes lie on both sides of it, such as 201 and -1000, so
        // compare with 0 and do not test the sign.
        EResponseCodeOK = 0,
        EResponseCodeFail = -1,
        EResponseCodeError = -2,
        EResponseCodeLoginCanceled = -3,
        EResponseCodeLoginFailedApple = -4,
        EResponseCodeBlockUser = 100,
        EResponseCodeResponseAlreadyLinked = 201,
        EResponseCodeNetworkError = -1000,
        EResponseCodeRequestError = -1001,
        EResponseCodeResponseError = -1002,
    };
    enum class EBannerType : int {
        EBannerTypeNone = 0,
        EBannerTypeSlideVerticalTop = 1,
        EBannerTypeSlideVerticalBottom = 2,
        EBannerTypeSlideHorizontalTop = 3,
        EBannerTypeSlideHorizontalBottom = 4,
        EBannerTypeBigVerticalCenter = 5,
        EBannerTypeBigVerticalCenterFull = 6,
        EBannerTypeBigHorizontalCenter = 7,
        EBannerTypeBigHorizontalCenterFull = 8,
        EBannerTypeWebVerticalCenter = 9,
        EBannerTypeWebHorizontalCenter = 10,
        EBannerTypeWebVerticalCenterFull = 11,
        EBannerTypeWebHorizontalCenterFull = 12,
    };
    enum class EBannerActionType : int {
        EBannerActionTypeShow = 0,
        EBannerActionTypeLinkTouch = 1,
        EBannerActionTypeLinkPayment = 2,
    };
};

}  // namespace Vesk::Platform
