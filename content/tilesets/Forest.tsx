<?xml version="1.0" encoding="UTF-8"?>
<tileset version="1.8" name="Forest" tilewidth="256" tileheight="272" tilecount="29" columns="0">
 <grid orientation="orthogonal" width="1" height="1"/>
 <properties>
  <property name="Body:SpriteRenderer.sprite" value="$image"/>
  <property name="blocks" value="[[0, 0]]"/>
 </properties>
 <tile id="0">
  <properties>
   <property name="tile.Cliff" value="tiles/forest/Cliff"/>
   <property name="tile.Foam" value="tiles/common/Foam"/>
   <property name="tile.Ground" value="[tiles/forest/GrassA, tiles/forest/GrassA, tiles/forest/GrassA, tiles/forest/GrassA, tiles/forest/GrassB, tiles/forest/GrassC]"/>
   <property name="tile.Navigation" value="tiles/common/Walkable"/>
   <property name="tile.Rim" value="tiles/forest/Bank"/>
  </properties>
  <image width="128" height="128" source="../art/tiles/forest/GrassLightA.svg"/>
 </tile>
 <tile id="1">
  <properties>
   <property name="tile.Cliff" value="tiles/forest/Cliff"/>
   <property name="tile.Foam" value="tiles/common/Foam"/>
   <property name="tile.Ground" value="[tiles/forest/GrassA, tiles/forest/GrassA, tiles/forest/GrassA, tiles/forest/GrassA, tiles/forest/GrassB, tiles/forest/GrassC]"/>
   <property name="tile.Rim" value="tiles/forest/Bank"/>
  </properties>
  <image width="128" height="128" source="../art/tiles/forest/GrassDarkB.svg"/>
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
   <property name="tile.Cliff" value="tiles/forest/Cliff"/>
   <property name="tile.Foam" value="tiles/common/Foam"/>
   <property name="tile.Ground" value="[tiles/forest/GrassA, tiles/forest/GrassA, tiles/forest/GrassA, tiles/forest/GrassA, tiles/forest/GrassB, tiles/forest/GrassC]"/>
   <property name="tile.Obstacles" value="tiles/forest/Hedge"/>
   <property name="tile.Rim" value="tiles/forest/Bank"/>
  </properties>
  <image width="128" height="128" source="../art/tiles/forest/hedge/HedgeLone.svg"/>
 </tile>
 <tile id="4">
  <properties>
   <property name="tile.Cliff" value="tiles/forest/Cliff"/>
   <property name="tile.Foam" value="tiles/common/Foam"/>
   <property name="tile.Ground" value="[tiles/forest/GrassA, tiles/forest/GrassA, tiles/forest/GrassA, tiles/forest/GrassA, tiles/forest/GrassB, tiles/forest/GrassC]"/>
   <property name="tile.GroundOver" value="tiles/forest/Flowers"/>
   <property name="tile.Navigation" value="tiles/common/Walkable"/>
   <property name="tile.Rim" value="tiles/forest/Bank"/>
  </properties>
  <image width="128" height="128" source="../art/tiles/forest/GrassLightC.svg"/>
 </tile>
 <tile id="8">
  <properties>
   <property name="blocks" value="[[0, 0]]"/>
  </properties>
  <image width="128" height="128" source="../art/effects/HintAttack.svg"/>
 </tile>
 <tile id="10" type="scenery/Tree">
  <image width="224" height="264" source="../art/scenery/forest/RoundTree.svg"/>
 </tile>
 <tile id="11" type="scenery/Tree">
  <image width="224" height="264" source="../art/scenery/forest/AppleTree.svg"/>
 </tile>
 <tile id="12" type="scenery/Tree">
  <image width="224" height="264" source="../art/scenery/forest/BlossomTree.svg"/>
 </tile>
 <tile id="13" type="scenery/Tree">
  <image width="224" height="264" source="../art/scenery/forest/AutumnTree.svg"/>
 </tile>
 <tile id="14" type="scenery/Tree">
  <image width="176" height="272" source="../art/scenery/forest/PineTree.svg"/>
 </tile>
 <tile id="15" type="scenery/Tree">
  <image width="128" height="200" source="../art/scenery/forest/YoungPine.svg"/>
 </tile>
 <tile id="16" type="scenery/Prop">
  <image width="128" height="104" source="../art/scenery/forest/Bush.svg"/>
 </tile>
 <tile id="17" type="scenery/Prop">
  <image width="128" height="104" source="../art/scenery/forest/BerryBush.svg"/>
 </tile>
 <tile id="18" type="scenery/Prop">
  <image width="128" height="104" source="../art/scenery/forest/FlowerBush.svg"/>
 </tile>
 <tile id="19" type="scenery/Prop">
  <image width="128" height="104" source="../art/scenery/forest/MossyRock.svg"/>
 </tile>
 <tile id="20" type="scenery/Prop">
  <image width="128" height="104" source="../art/scenery/forest/Stump.svg"/>
 </tile>
 <tile id="21" type="scenery/Prop">
  <image width="176" height="104" source="../art/scenery/forest/Log.svg"/>
 </tile>
 <tile id="22" type="scenery/Prop">
  <image width="112" height="104" source="../art/scenery/forest/MushroomRed.svg"/>
 </tile>
 <tile id="23" type="scenery/Prop">
  <image width="112" height="104" source="../art/scenery/forest/MushroomViolet.svg"/>
 </tile>
 <tile id="24" type="scenery/Prop">
  <image width="144" height="104" source="../art/scenery/forest/Fence.svg"/>
 </tile>
 <tile id="25" type="scenery/Prop">
  <image width="128" height="144" source="../art/scenery/forest/Signpost.svg"/>
 </tile>
 <tile id="26" type="scenery/Plant">
  <image width="96" height="136" source="../art/scenery/forest/Reeds.svg"/>
 </tile>
 <tile id="27" type="scenery/Floating">
  <image width="112" height="88" source="../art/scenery/forest/LilyPad.svg"/>
 </tile>
 <tile id="28" type="scenery/Flat">
  <properties>
   <property name="blocks" value="[]"/>
   <property name="into" value="GroundOver"/>
  </properties>
  <image width="96" height="96" source="../art/scenery/forest/FlowersPink.svg"/>
 </tile>
 <tile id="29" type="scenery/Flat">
  <properties>
   <property name="blocks" value="[]"/>
   <property name="into" value="GroundOver"/>
  </properties>
  <image width="96" height="96" source="../art/scenery/forest/FlowersViolet.svg"/>
 </tile>
 <tile id="30" type="scenery/Flat">
  <properties>
   <property name="blocks" value="[]"/>
   <property name="into" value="GroundOver"/>
  </properties>
  <image width="96" height="96" source="../art/scenery/forest/FlowersWhite.svg"/>
 </tile>
 <tile id="31" type="scenery/Flat">
  <properties>
   <property name="blocks" value="[]"/>
   <property name="into" value="GroundOver"/>
  </properties>
  <image width="96" height="96" source="../art/scenery/forest/FlowersYellow.svg"/>
 </tile>
 <tile id="32" type="scenery/Building">
  <properties>
   <property name="BoxCollider2D.offset" value="[0, 1.6]"/>
   <property name="BoxCollider2D.size" value="[3, 0.2]"/>
   <property name="blocks" value="[[-1, 0], [1, 0], [-1, 1], [0, 1], [1, 1]]"/>
  </properties>
  <image width="256" height="216" source="../art/scenery/Cave.svg"/>
 </tile>
</tileset>
