#pragma once

namespace wd {

namespace Constants {
inline constexpr const char* SplashScene = "SplashScene";
inline constexpr const char* MenuScene = "MenuScene";
inline constexpr const char* LoadingScene = "LoadingScene";
inline constexpr const char* GameScene = "GameScene";
inline constexpr int GoldReward = 2000;  // for a free-gold video
inline constexpr const char* DailyRewardKey = "daily_reward_key";
}  // namespace Constants

/// The rules test the tag of a collider's own object.
namespace Tags {
inline constexpr const char* Car = "Car";
inline constexpr const char* Water = "Water";
inline constexpr const char* MainCamera = "MainCamera";
inline constexpr const char* Ground = "Ground";
}  // namespace Tags

namespace PoolConstants {
inline constexpr const char* CarExplosion = "Pool_CarExplosion";
inline constexpr const char* WaterBoling = "Pool_WaterBoling";
}  // namespace PoolConstants

}  // namespace wd
