<?xml version="1.0" encoding="UTF-8"?>
<tileset version="1.8" name="Battle" tilewidth="128" tileheight="128" tilecount="2" columns="0">
 <grid orientation="orthogonal" width="1" height="1"/>
 <tile id="0">
  <properties>
   <property name="tile.Ground" value="tiles/battle/Cell"/>
   <property name="tile.Navigation" value="tiles/common/Walkable"/>
  </properties>
  <image width="128" height="128" source="../art/tiles/battle/CellLight.svg"/>
 </tile>
 <tile id="1">
  <properties>
   <property name="tile.Ground" value="tiles/battle/RoyalCell"/>
   <property name="tile.Navigation" value="tiles/common/Walkable"/>
  </properties>
  <image width="128" height="128" source="../art/tiles/battle/RoyalCellLight.svg"/>
 </tile>
</tileset>
