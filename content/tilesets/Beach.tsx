<?xml version="1.0" encoding="UTF-8"?>
<tileset version="1.8" name="Beach" tilewidth="384" tileheight="376" tilecount="28" columns="0">
 <grid orientation="orthogonal" width="1" height="1"/>
 <properties>
  <property name="Body:SpriteRenderer.sprite" value="$image"/>
  <property name="blocks" value="[[0, 0]]"/>
 </properties>
 <tile id="0">
  <properties>
   <property name="tile.Cliff" value="tiles/beach/Cliff"/>
   <property name="tile.Foam" value="tiles/common/Foam"/>
   <property name="tile.Ground" value="[tiles/beach/SandA, tiles/beach/SandA, tiles/beach/SandA, tiles/beach/SandA, tiles/beach/SandB, tiles/beach/SandC]"/>
   <property name="tile.Navigation" value="tiles/common/Walkable"/>
   <property name="tile.Rim" value="tiles/beach/Shore"/>
  </properties>
  <image width="128" height="128" source="../art/tiles/beach/SandLightA.svg"/>
 </tile>
 <tile id="1">
  <properties>
   <property name="tile.Cliff" value="tiles/beach/Cliff"/>
   <property name="tile.Foam" value="tiles/common/Foam"/>
   <property name="tile.Ground" value="[tiles/beach/SandA, tiles/beach/SandA, tiles/beach/SandA, tiles/beach/SandA, tiles/beach/SandB, tiles/beach/SandC]"/>
   <property name="tile.Rim" value="tiles/beach/Shore"/>
  </properties>
  <image width="128" height="128" source="../art/tiles/beach/SandDarkB.svg"/>
 </tile>
 <tile id="2">
  <properties>
   <property name="tile.Navigation" value="tiles/common/Walkable"/>
   <property name="tile.Paths" value="tiles/common/Bridge"/>
  </properties>
  <image width="128" height="128" source="../art/tiles/bridge/Bridge4Cross.svg"/>
 </tile>
 <tile id="4">
  <properties>
   <property name="tile.Cliff" value="tiles/beach/Cliff"/>
   <property name="tile.Foam" value="tiles/common/Foam"/>
   <property name="tile.Ground" value="[tiles/beach/SandA, tiles/beach/SandA, tiles/beach/SandA, tiles/beach/SandA, tiles/beach/SandB, tiles/beach/SandC]"/>
   <property name="tile.GroundOver" value="tiles/beach/Flotsam"/>
   <property name="tile.Navigation" value="tiles/common/Walkable"/>
   <property name="tile.Rim" value="tiles/beach/Shore"/>
  </properties>
  <image width="128" height="128" source="../art/tiles/beach/SandLightC.svg"/>
 </tile>
 <tile id="8">
  <properties>
   <property name="blocks" value="[[0, 0]]"/>
  </properties>
  <image width="128" height="128" source="../art/effects/HintAttack.svg"/>
 </tile>
 <tile id="10" type="scenery/Tree">
  <image width="272" height="304" source="../art/scenery/beach/PalmTall.svg"/>
 </tile>
 <tile id="11" type="scenery/Tree">
  <image width="232" height="232" source="../art/scenery/beach/PalmShort.svg"/>
 </tile>
 <tile id="12" type="scenery/Building">
  <image width="208" height="208" source="../art/scenery/beach/Parasol.svg"/>
 </tile>
 <tile id="13" type="scenery/Prop">
  <image width="128" height="104" source="../art/scenery/beach/Rock.svg"/>
 </tile>
 <tile id="14" type="scenery/Prop">
  <image width="144" height="168" source="../art/scenery/beach/Sandcastle.svg"/>
 </tile>
 <tile id="15" type="scenery/Prop">
  <image width="80" height="88" source="../art/scenery/beach/Ball.svg"/>
 </tile>
 <tile id="16" type="scenery/Prop">
  <image width="96" height="136" source="../art/scenery/beach/Lifebuoy.svg"/>
 </tile>
 <tile id="17" type="scenery/Plant">
  <image width="96" height="96" source="../art/scenery/beach/DuneGrass.svg"/>
 </tile>
 <tile id="18" type="scenery/Flat">
  <properties>
   <property name="blocks" value="[]"/>
   <property name="into" value="GroundOver"/>
  </properties>
  <image width="128" height="96" source="../art/scenery/beach/Towel.svg"/>
 </tile>
 <tile id="19" type="scenery/Flat">
  <properties>
   <property name="blocks" value="[]"/>
   <property name="into" value="GroundOver"/>
  </properties>
  <image width="80" height="80" source="../art/scenery/beach/Starfish.svg"/>
 </tile>
 <tile id="20" type="scenery/Flat">
  <properties>
   <property name="blocks" value="[]"/>
   <property name="into" value="GroundOver"/>
  </properties>
  <image width="80" height="56" source="../art/scenery/beach/Pebbles.svg"/>
 </tile>
 <tile id="21" type="scenery/Flat">
  <properties>
   <property name="blocks" value="[]"/>
   <property name="into" value="GroundOver"/>
  </properties>
  <image width="64" height="64" source="../art/scenery/beach/Shell.svg"/>
 </tile>
 <tile id="22" type="scenery/Prop">
  <image width="160" height="112" source="../art/scenery/beach/SeaRock.svg"/>
 </tile>
 <tile id="23" type="scenery/Floating">
  <image width="256" height="256" source="../art/scenery/beach/Boat.svg"/>
 </tile>
 <tile id="24" type="scenery/Building">
  <properties>
   <property name="BoxCollider2D.offset" value="[0, 2.0]"/>
   <property name="BoxCollider2D.size" value="[3, 1]"/>
   <property name="blocks" value="[[-1, 0], [1, 0], [-1, 1], [0, 1], [1, 1]]"/>
  </properties>
  <image width="384" height="352" source="../art/scenery/beach/Hut.svg"/>
 </tile>
 <tile id="25" type="scenery/Building">
  <properties>
   <property name="BoxCollider2D.offset" value="[0, 1.6]"/>
   <property name="BoxCollider2D.size" value="[3, 0.2]"/>
   <property name="blocks" value="[[-1, 0], [1, 0], [-1, 1], [0, 1], [1, 1]]"/>
  </properties>
  <image width="256" height="216" source="../art/scenery/Cave.svg"/>
 </tile>
 <tile id="26" type="scenery/Building">
  <image width="176" height="376" source="../art/scenery/beach/Lighthouse.svg"/>
 </tile>
 <tile id="27" type="scenery/Floating">
  <image width="104" height="128" source="../art/scenery/beach/Buoy.svg"/>
 </tile>
 <tile id="28" type="scenery/Prop">
  <image width="128" height="168" source="../art/scenery/beach/Gull.svg"/>
 </tile>
 <tile id="29" type="scenery/Floating">
  <image width="280" height="176" source="../art/scenery/beach/Whale.svg"/>
 </tile>
 <tile id="30" type="scenery/Floating">
  <image width="144" height="104" source="../art/scenery/beach/Turtle.svg"/>
 </tile>
 <tile id="31" type="scenery/Scuttler">
  <image width="104" height="88" source="../art/scenery/beach/HermitCrab.svg"/>
 </tile>
 <tile id="32" type="scenery/Floating">
  <image width="192" height="208" source="../art/scenery/beach/Raft.svg"/>
 </tile>
</tileset>
