<?xml version="1.0" encoding="UTF-8"?>
<tileset version="1.8" name="Battle" tilewidth="192" tileheight="192" tilecount="17" columns="0">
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
 <tile id="10" type="battle/black/Pawn">
  <properties>
   <property name="tile.Ground" value="tiles/battle/Cell"/>
   <property name="tile.Navigation" value="tiles/common/Walkable"/>
  </properties>
  <image width="192" height="192" source="../art/figures/icons/BlackPawn.svg"/>
 </tile>
 <tile id="11" type="battle/black/Rook">
  <properties>
   <property name="tile.Ground" value="tiles/battle/Cell"/>
   <property name="tile.Navigation" value="tiles/common/Walkable"/>
  </properties>
  <image width="192" height="192" source="../art/figures/icons/BlackRook.svg"/>
 </tile>
 <tile id="12" type="battle/black/Knight">
  <properties>
   <property name="tile.Ground" value="tiles/battle/Cell"/>
   <property name="tile.Navigation" value="tiles/common/Walkable"/>
  </properties>
  <image width="192" height="192" source="../art/figures/icons/BlackKnight.svg"/>
 </tile>
 <tile id="13" type="battle/black/Bishop">
  <properties>
   <property name="tile.Ground" value="tiles/battle/Cell"/>
   <property name="tile.Navigation" value="tiles/common/Walkable"/>
  </properties>
  <image width="192" height="192" source="../art/figures/icons/BlackBishop.svg"/>
 </tile>
 <tile id="14" type="battle/black/Queen">
  <properties>
   <property name="tile.Ground" value="tiles/battle/Cell"/>
   <property name="tile.Navigation" value="tiles/common/Walkable"/>
  </properties>
  <image width="192" height="192" source="../art/figures/icons/BlackQueen.svg"/>
 </tile>
 <tile id="15" type="battle/black/King">
  <properties>
   <property name="tile.Ground" value="tiles/battle/Cell"/>
   <property name="tile.Navigation" value="tiles/common/Walkable"/>
  </properties>
  <image width="192" height="192" source="../art/figures/icons/BlackKing.svg"/>
 </tile>
 <tile id="20" type="battle/white/Pawn">
  <properties>
   <property name="tile.Ground" value="tiles/battle/Cell"/>
   <property name="tile.Navigation" value="tiles/common/Walkable"/>
  </properties>
  <image width="192" height="192" source="../art/figures/icons/WhitePawn.svg"/>
 </tile>
 <tile id="21" type="battle/white/Rook">
  <properties>
   <property name="tile.Ground" value="tiles/battle/Cell"/>
   <property name="tile.Navigation" value="tiles/common/Walkable"/>
  </properties>
  <image width="192" height="192" source="../art/figures/icons/WhiteRook.svg"/>
 </tile>
 <tile id="22" type="battle/white/Knight">
  <properties>
   <property name="tile.Ground" value="tiles/battle/Cell"/>
   <property name="tile.Navigation" value="tiles/common/Walkable"/>
  </properties>
  <image width="192" height="192" source="../art/figures/icons/WhiteKnight.svg"/>
 </tile>
 <tile id="23" type="battle/white/Bishop">
  <properties>
   <property name="tile.Ground" value="tiles/battle/Cell"/>
   <property name="tile.Navigation" value="tiles/common/Walkable"/>
  </properties>
  <image width="192" height="192" source="../art/figures/icons/WhiteBishop.svg"/>
 </tile>
 <tile id="24" type="battle/white/Queen">
  <properties>
   <property name="tile.Ground" value="tiles/battle/Cell"/>
   <property name="tile.Navigation" value="tiles/common/Walkable"/>
  </properties>
  <image width="192" height="192" source="../art/figures/icons/WhiteQueen.svg"/>
 </tile>
 <tile id="25" type="battle/white/King">
  <properties>
   <property name="tile.Ground" value="tiles/battle/Cell"/>
   <property name="tile.Navigation" value="tiles/common/Walkable"/>
  </properties>
  <image width="192" height="192" source="../art/figures/icons/WhiteKing.svg"/>
 </tile>
 <tile id="30" type="battle/Rabbit">
  <properties>
   <property name="tile.Ground" value="tiles/battle/Cell"/>
   <property name="tile.Navigation" value="tiles/common/Walkable"/>
   <property name="name" value="rabbit"/>
  </properties>
  <image width="192" height="192" source="../art/figures/icons/Rabbit.svg"/>
 </tile>
 <tile id="31" type="battle/Crown">
  <properties>
   <property name="tile.Ground" value="tiles/battle/Cell"/>
   <property name="tile.Navigation" value="tiles/common/Walkable"/>
  </properties>
  <image width="128" height="128" source="../art/items/Crown.svg"/>
 </tile>
 <tile id="32" type="battle/Promotion">
  <properties>
   <property name="tile.Ground" value="tiles/battle/Cell"/>
   <property name="tile.Navigation" value="tiles/common/Walkable"/>
   <property name="into" value="GroundOver"/>
  </properties>
  <image width="128" height="128" source="../art/tiles/special/Promotion.svg"/>
 </tile>
</tileset>
