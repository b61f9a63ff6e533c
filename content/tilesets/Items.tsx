<?xml version="1.0" encoding="UTF-8"?>
<tileset version="1.8" name="Items" tilewidth="128" tileheight="128" tilecount="15" columns="0">
 <grid orientation="orthogonal" width="1" height="1"/>
 <properties>
  <property name="Saver.saveGuid" value="$id"/>
  <property name="into" value="Pieces"/>
 </properties>
 <tile id="0" type="items/Coin">
  <image width="128" height="128" source="../art/items/Coin.svg"/>
 </tile>
 <tile id="1" type="items/Crown">
  <image width="128" height="128" source="../art/items/Crown.svg"/>
 </tile>
 <tile id="2" type="items/Key">
  <image width="128" height="128" source="../art/items/Key.svg"/>
 </tile>
 <tile id="3" type="items/Shell">
  <image width="128" height="128" source="../art/items/Shell.svg"/>
 </tile>
 <tile id="4" type="items/OutfitPirate">
  <image width="128" height="128" source="../art/items/OutfitPirate.svg"/>
 </tile>
 <tile id="5" type="items/OutfitWizard">
  <image width="128" height="128" source="../art/items/OutfitWizard.svg"/>
 </tile>
 <tile id="6" type="items/OutfitFlowerCrown">
  <image width="128" height="128" source="../art/items/OutfitFlowerCrown.svg"/>
 </tile>
 <tile id="10" type="items/Card">
  <properties>
   <property name="BoardPieceItem.item" value="inventory/items/Card_King"/>
  </properties>
  <image width="128" height="128" source="../art/items/Card.svg"/>
 </tile>
 <tile id="11" type="items/Card">
  <properties>
   <property name="BoardPieceItem.item" value="inventory/items/Card_Rook"/>
  </properties>
  <image width="128" height="128" source="../art/items/Card.svg"/>
 </tile>
 <tile id="12" type="items/Card">
  <properties>
   <property name="BoardPieceItem.item" value="inventory/items/Card_Bishop"/>
  </properties>
  <image width="128" height="128" source="../art/items/Card.svg"/>
 </tile>
 <tile id="13" type="items/Card">
  <properties>
   <property name="BoardPieceItem.item" value="inventory/items/Card_Knight"/>
  </properties>
  <image width="128" height="128" source="../art/items/Card.svg"/>
 </tile>
 <tile id="14" type="items/Card">
  <properties>
   <property name="BoardPieceItem.item" value="inventory/items/Card_Queen"/>
  </properties>
  <image width="128" height="128" source="../art/items/Card.svg"/>
 </tile>
 <tile id="15" type="items/Card">
  <properties>
   <property name="BoardPieceItem.item" value="inventory/items/Card_Pawn"/>
  </properties>
  <image width="128" height="128" source="../art/items/Card.svg"/>
 </tile>
 <tile id="16" type="items/Card">
  <properties>
   <property name="BoardPieceItem.item" value="inventory/items/Card_Rabbit"/>
  </properties>
  <image width="128" height="128" source="../art/items/Card.svg"/>
 </tile>
 <tile id="17" type="items/Card">
  <properties>
   <property name="BoardPieceItem.item" value="inventory/items/Card_Crown"/>
  </properties>
  <image width="128" height="128" source="../art/items/Card.svg"/>
 </tile>
</tileset>
