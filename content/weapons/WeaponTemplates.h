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
inline constexpr const char* kShadowTemplate = "Effects/Shadow";  ///< sprite shadow (a voxel piece's)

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

// Support lobs and their particle.
inline constexpr const char* kArmorLobTemplate = "Projectiles/ArmorLob";  ///< armour to the hero
inline constexpr const char* kGoldLobTemplate = "Projectiles/GoldLob";    ///< banknotes by the hero
inline constexpr const char* kSoupLobTemplate = "Projectiles/SoupLob";    ///< heal
inline constexpr const char* kSteakLobTemplate = "Projectiles/SteakLob";  ///< heal
inline constexpr const char* kSupportParticleTemplate = "Effects/SupportParticle";  ///< a lob's landing

// ---- unit projectiles, the enemy shot and the gurz ball, with their hit particles ----
inline constexpr const char* kStoneTemplate = "Projectiles/Stone";              ///< arc throw, grey stone
inline constexpr const char* kSlingTemplate = "Projectiles/IceShard";           ///< arc throw, sling class
inline constexpr const char* kBananaTemplate = "Projectiles/Banana";            ///< arc throw
inline constexpr const char* kBoneTemplate = "Projectiles/Bone";                ///< arc throw dipping in depth
inline constexpr const char* kBossProjectileTemplate = "Projectiles/BossOrb";   ///< the boss weapon's throw
inline constexpr const char* kSpearTemplate = "Projectiles/Spear";              ///< flat arc throw
inline constexpr const char* kTorchTemplate = "Projectiles/Torch";              ///< arc throw with a fire splash
inline constexpr const char* kBoneMeleeTemplate = "Projectiles/BoneClub";       ///< melee thrust
inline constexpr const char* kSpearMeleeTemplate = "Projectiles/SpearThrust";   ///< melee thrust
inline constexpr const char* kEnemyShotTemplate = "Projectiles/EnemyShot";      ///< the enemy guns' shot
inline constexpr const char* kGurzBallTemplate = "Projectiles/GurzBall";        ///< rolls up the field
inline constexpr const char* kStoneDustTemplate = "Effects/StoneDust";          ///< stone, bone and club hits
inline constexpr const char* kFireBurstTemplate = "Effects/FireBurst";          ///< torch landing
inline constexpr const char* kIceBurstTemplate = "Effects/IceBurst";            ///< ice shard hits
inline constexpr const char* kEnemyShotBurstTemplate = "Effects/EnemyShotBurst";  ///< enemy shot and boss orb hits

// ---- ball flights, the fire area and the volley guns that fire them ----
inline constexpr const char* kCannonBallTemplate = "Projectiles/CannonBall";      ///< cannon ball
inline constexpr const char* kFireBallTemplate = "Projectiles/FireBall";          ///< leaves fire areas
inline constexpr const char* kAxeBallTemplate = "Projectiles/AxeBall";            ///< spinning sling stone
inline constexpr const char* kBombTemplate = "Projectiles/Bomb";                  ///< splashing bomb
inline constexpr const char* kBoomerangBallTemplate = "Projectiles/BoomerangBall";///< spinning boomerang
inline constexpr const char* kSwordBallTemplate = "Projectiles/SwordBall";        ///< sword ball
inline constexpr const char* kFireAreaTemplate = "Effects/FireArea";              ///< patch of fire
inline constexpr const char* kCannonGunTemplate = "Guns/Cannon";                  ///< GunCannonBall
inline constexpr const char* kCatapultGunTemplate = "Guns/Catapult";              ///< GunCatapult
inline constexpr const char* kSlingshotGunTemplate = "Guns/Slingshot";            ///< GunSapan
inline constexpr const char* kTripleCannonGunTemplate = "Guns/TripleCannon";      ///< GunTripleCannon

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
