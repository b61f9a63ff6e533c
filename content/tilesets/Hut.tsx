<?xml version="1.0" encoding="UTF-8"?>
<tileset version="1.8" name="Hut" tilewidth="256" tileheight="224" tilecount="14" columns="0">
 <grid orientation="orthogonal" width="1" height="1"/>
 <properties>
  <property name="Body:SpriteRenderer.sprite" value="$image"/>
  <property name="blocks" value="[[0, 0]]"/>
 </properties>
 <tile id="0">
  <properties>
   <property name="tile.Ground" value="[tiles/hut/FloorA, tiles/hut/FloorA, tiles/hut/FloorA, tiles/hut/FloorA, tiles/hut/FloorB, tiles/hut/FloorC]"/>
   <property name="tile.Navigation" value="tiles/common/Walkable"/>
  </properties>
  <image width="128" height="128" source="../art/tiles/hut/FloorLightA.svg"/>
 </tile>
 <tile id="1">
  <properties>
   <property name="tile.Ground" value="[tiles/hut/FloorA, tiles/hut/FloorA, tiles/hut/FloorA, tiles/hut/FloorA, tiles/hut/FloorB, tiles/hut/FloorC]"/>
  </properties>
  <image width="128" height="128" source="../art/tiles/hut/FloorDarkB.svg"/>
 </tile>
 <tile id="3">
  <properties>
   <property name="blocks" value="[[0, 0]]"/>
   <property name="tile.Obstacles" value="tiles/hut/Wall"/>
  </properties>
  <image width="128" height="128" source="../art/tiles/hut/wall/WallLone.svg"/>
 </tile>
 <tile id="8">
  <properties>
   <property name="blocks" value="[[0, 0]]"/>
  </properties>
  <image width="128" height="128" source="../art/effects/HintAttack.svg"/>
 </tile>
 <tile id="10" type="scenery/Prop">
  <image width="128" height="120" source="../art/scenery/hut/Chest.svg"/>
 </tile>
 <tile id="11" type="scenery/Prop">
  <image width="144" height="152" source="../art/scenery/hut/Table.svg"/>
 </tile>
 <tile id="12" type="scenery/Prop">
  <image width="88" height="88" source="../art/scenery/hut/Stool.svg"/>
 </tile>
 <tile id="13" type="scenery/Prop">
  <image width="144" height="200" source="../art/scenery/hut/Shelf.svg"/>
 </tile>
 <tile id="14" type="scenery/Prop">
  <image width="96" height="192" source="../art/scenery/hut/Lamp.svg"/>
 </tile>
 <tile id="15" type="scenery/Prop">
  <image width="128" height="160" source="../art/scenery/hut/PottedPlant.svg"/>
 </tile>
 <tile id="16" type="scenery/Prop">
  <properties>
   <property name="blocks" value="[[0, 0], [0, 1]]"/>
  </properties>
  <image width="128" height="224" source="../art/scenery/hut/Bed.svg"/>
 </tile>
 <tile id="17" type="scenery/Fireplace">
  <image width="176" height="184" source="../art/scenery/hut/Fireplace.svg"/>
 </tile>
 <tile id="18" type="scenery/Prop">
  <properties>
   <property name="offset" value="[0, 0.1]"/>
  </properties>
  <image width="96" height="80" source="../art/scenery/hut/Window.svg"/>
 </tile>
 <tile id="19" type="scenery/Flat">
  <properties>
   <property name="blocks" value="[]"/>
   <property name="into" value="GroundOver"/>
  </properties>
  <image width="256" height="176" source="../art/scenery/hut/Rug.svg"/>
 </tile>
</tileset>
