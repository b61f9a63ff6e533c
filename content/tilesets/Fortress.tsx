<?xml version="1.0" encoding="UTF-8"?>
<tileset version="1.8" name="Fortress" tilewidth="512" tileheight="496" tilecount="26" columns="0">
 <grid orientation="orthogonal" width="1" height="1"/>
 <properties>
  <property name="Body:SpriteRenderer.sprite" value="$image"/>
  <property name="blocks" value="[[0, 0]]"/>
 </properties>
 <tile id="0">
  <properties>
   <property name="tile.Cliff" value="tiles/fortress/Cliff"/>
   <property name="tile.Ground" value="[tiles/fortress/FlagstoneA, tiles/fortress/FlagstoneA, tiles/fortress/FlagstoneA, tiles/fortress/FlagstoneA, tiles/fortress/FlagstoneB, tiles/fortress/FlagstoneC]"/>
   <property name="tile.Navigation" value="tiles/common/Walkable"/>
   <property name="tile.Rim" value="tiles/fortress/Kerb"/>
  </properties>
  <image width="128" height="128" source="../art/tiles/fortress/FlagstoneLightA.svg"/>
 </tile>
 <tile id="1">
  <properties>
   <property name="tile.Cliff" value="tiles/fortress/Cliff"/>
   <property name="tile.Ground" value="[tiles/fortress/FlagstoneA, tiles/fortress/FlagstoneA, tiles/fortress/FlagstoneA, tiles/fortress/FlagstoneA, tiles/fortress/FlagstoneB, tiles/fortress/FlagstoneC]"/>
   <property name="tile.Rim" value="tiles/fortress/Kerb"/>
  </properties>
  <image width="128" height="128" source="../art/tiles/fortress/FlagstoneDarkB.svg"/>
 </tile>
 <tile id="2">
  <properties>
   <property name="tile.Navigation" value="tiles/common/Walkable"/>
   <property name="tile.Paths" value="tiles/common/Bridge"/>
  </properties>
  <image width="128" height="128" source="../art/tiles/bridge/Bridge4Cross.svg"/>
 </tile>
 <tile id="3">
  <properties>
   <property name="blocks" value="[[0, 0]]"/>
   <property name="tile.Cliff" value="tiles/fortress/Cliff"/>
   <property name="tile.Ground" value="[tiles/fortress/FlagstoneA, tiles/fortress/FlagstoneA, tiles/fortress/FlagstoneA, tiles/fortress/FlagstoneA, tiles/fortress/FlagstoneB, tiles/fortress/FlagstoneC]"/>
   <property name="tile.Obstacles" value="tiles/fortress/Wall"/>
   <property name="tile.Rim" value="tiles/fortress/Kerb"/>
  </properties>
  <image width="128" height="128" source="../art/tiles/fortress/wall/WallLone.svg"/>
 </tile>
 <tile id="4">
  <properties>
   <property name="tile.Cliff" value="tiles/fortress/Cliff"/>
   <property name="tile.Ground" value="[tiles/fortress/FestiveA, tiles/fortress/FestiveA, tiles/fortress/FestiveB]"/>
   <property name="tile.Navigation" value="tiles/common/Walkable"/>
   <property name="tile.Rim" value="tiles/fortress/Kerb"/>
  </properties>
  <image width="128" height="128" source="../art/tiles/fortress/FestiveLightA.svg"/>
 </tile>
 <tile id="5">
  <properties>
   <property name="blocks" value="[[0, 0]]"/>
   <property name="tile.Cliff" value="tiles/fortress/Cliff"/>
   <property name="tile.Ground" value="tiles/fortress/FestiveA"/>
   <property name="tile.Obstacles" value="tiles/fortress/FestiveWall"/>
   <property name="tile.Rim" value="tiles/fortress/Kerb"/>
  </properties>
  <image width="128" height="128" source="../art/tiles/fortress/festive-wall/WallLone.svg"/>
 </tile>
 <tile id="8">
  <properties>
   <property name="blocks" value="[[0, 0]]"/>
  </properties>
  <image width="128" height="128" source="../art/effects/HintAttack.svg"/>
 </tile>
 <tile id="10" type="scenery/Prop">
  <image width="104" height="120" source="../art/scenery/fortress/Barrel.svg"/>
 </tile>
 <tile id="11" type="scenery/Prop">
  <image width="112" height="120" source="../art/scenery/fortress/Crate.svg"/>
 </tile>
 <tile id="12" type="scenery/Prop">
  <image width="112" height="152" source="../art/scenery/fortress/PlanterGloomy.svg"/>
 </tile>
 <tile id="13" type="scenery/Prop">
  <image width="112" height="152" source="../art/scenery/fortress/PlanterFestive.svg"/>
 </tile>
 <tile id="14" type="scenery/Torch">
  <image width="80" height="128" source="../art/scenery/fortress/Torch.svg"/>
 </tile>
 <tile id="15" type="scenery/Building">
  <image width="112" height="208" source="../art/scenery/fortress/Pillar.svg"/>
 </tile>
 <tile id="16" type="scenery/Building">
  <image width="96" height="208" source="../art/scenery/fortress/BannerGloomy.svg"/>
 </tile>
 <tile id="17" type="scenery/Building">
  <image width="96" height="208" source="../art/scenery/fortress/BannerFestive.svg"/>
 </tile>
 <tile id="18" type="scenery/Building">
  <image width="176" height="232" source="../art/scenery/fortress/ThroneGloomy.svg"/>
 </tile>
 <tile id="19" type="scenery/Building">
  <image width="176" height="232" source="../art/scenery/fortress/ThroneFestive.svg"/>
 </tile>
 <tile id="20" type="scenery/Building">
  <image width="160" height="232" source="../art/scenery/fortress/TurretGloomy.svg"/>
 </tile>
 <tile id="21" type="scenery/Building">
  <image width="160" height="232" source="../art/scenery/fortress/TurretFestive.svg"/>
 </tile>
 <tile id="22" type="scenery/Building">
  <image width="272" height="192" source="../art/scenery/fortress/RampartGloomy.svg"/>
 </tile>
 <tile id="23" type="scenery/Building">
  <image width="272" height="192" source="../art/scenery/fortress/RampartFestive.svg"/>
 </tile>
 <tile id="24" type="scenery/Building">
  <properties>
   <property name="BoxCollider2D.offset" value="[0, 1.5]"/>
   <property name="BoxCollider2D.size" value="[1, 2]"/>
   <property name="blocks" value="[[0, 0]]"/>
  </properties>
  <image width="176" height="368" source="../art/scenery/fortress/TowerGloomy.svg"/>
 </tile>
 <tile id="25" type="scenery/Building">
  <properties>
   <property name="BoxCollider2D.offset" value="[0, 1.5]"/>
   <property name="BoxCollider2D.size" value="[1, 2]"/>
   <property name="blocks" value="[[0, 0]]"/>
  </properties>
  <image width="176" height="368" source="../art/scenery/fortress/TowerFestive.svg"/>
 </tile>
 <tile id="26" type="scenery/Building">
  <properties>
   <property name="BoxCollider2D.offset" value="[0, 2.5]"/>
   <property name="BoxCollider2D.size" value="[5, 2]"/>
   <property name="blocks" value="[[-2, 0], [-1, 0], [1, 0], [2, 0], [-2, 1], [-1, 1], [0, 1], [1, 1], [2, 1]]"/>
  </properties>
  <image width="512" height="496" source="../art/scenery/fortress/KeepGloomy.svg"/>
 </tile>
 <tile id="27" type="scenery/Building">
  <properties>
   <property name="BoxCollider2D.offset" value="[0, 2.5]"/>
   <property name="BoxCollider2D.size" value="[5, 2]"/>
   <property name="blocks" value="[[-2, 0], [-1, 0], [1, 0], [2, 0], [-2, 1], [-1, 1], [0, 1], [1, 1], [2, 1]]"/>
  </properties>
  <image width="512" height="496" source="../art/scenery/fortress/KeepFestive.svg"/>
 </tile>
 <tile id="28" type="scenery/Prop">
  <properties>
   <property name="blocks" value="[]"/>
   <property name="offset" value="[0, 1]"/>
  </properties>
  <image width="272" height="72" source="../art/scenery/fortress/Bunting.svg"/>
 </tile>
</tileset>
