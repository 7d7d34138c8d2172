#pragma once
// Names of the pooled templates of the weapons and rewards: floating texts, particles, reward
// pickups and one projectile per flight family. No art ships: each is drawn from shapes whose
// colour and outline tell what it is.

class BulletSpawnManager;
class MoneyManager;

namespace content {

inline constexpr const char* kPointTextTemplate = "Effects/PointText";
inline constexpr const char* kExtraHealthTextTemplate = "Effects/PointTextExtraHealth";
inline constexpr const char* kExtraDamageTextTemplate = "Effects/PointTextExtraDamage";
inline constexpr const char* kExtraAttackSpeedTextTemplate = "Effects/PointTextExtraAttackSpeed";
inline constexpr const char* kDeadParticleTemplate = "Effects/DeadParticle";
inline constexpr const char* kHealthParticleTemplate = "Effects/HealthParticle";
inline constexpr const char* kSnowStormTemplate = "Effects/SnowStorm";
inline constexpr const char* kHitParticleTemplate = "Effects/HitParticle";
inline constexpr const char* kShockWaveTemplate = "Effects/ShockWave";
inline constexpr const char* kLightningTemplate = "Effects/Lightning";

inline constexpr const char* kBoltTemplate = "Projectiles/Bolt";  ///< direct flight

// The hero's hand weapons: their direct-flight shots and the guns themselves.
inline constexpr const char* kCrossbowBoltTemplate = "Projectiles/CrossbowBolt";
inline constexpr const char* kMultiBoltTemplate = "Projectiles/MultiBolt";
inline constexpr const char* kBulletTemplate = "Projectiles/Bullet";
inline constexpr const char* kHandBombTemplate = "Projectiles/HandBomb";  ///< a bullet with a splash
inline constexpr const char* kSideBoomerangTemplate = "Projectiles/SideBoomerang";
inline constexpr const char* kPistolGunTemplate = "HeroGuns/Pistol";
inline constexpr const char* kCrossbowGunTemplate = "HeroGuns/Crossbow";
inline constexpr const char* kCrossbowMultipleGunTemplate = "HeroGuns/CrossbowMultiple";
inline constexpr const char* kBombGunTemplate = "HeroGuns/Bomb";
inline constexpr const char* kBoomerangGunTemplate = "HeroGuns/Boomerang";

inline constexpr const char* kEnemyBanknoteTemplate = "Pickups/EnemyBanknote";
inline constexpr const char* kRewardBanknoteTemplate = "Pickups/RewardBanknote";
inline constexpr const char* kGoldBanknoteTemplate = "Pickups/GoldBanknote";
inline constexpr const char* kEnergyTemplate = "Pickups/Energy";
inline constexpr const char* kStarTemplate = "Pickups/Star";

/// Gives the money manager the five pickup templates above.
void UsePickupTemplates(MoneyManager& money);
/// Gives the spawn service its floating-text and particle templates.
void UseEffectTemplates(BulletSpawnManager& spawner);

}  // namespace content
